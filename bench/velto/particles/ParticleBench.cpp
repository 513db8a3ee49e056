#include "Bench.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr int kParticles = 10'000;
constexpr float kLifetime = 5;
constexpr float kStep = 1.0f / 60;

// In its steady state, where as many are born as die.
ParticleSystem& MakeFountain() {
  ParticleSystem& system = SceneObject::Create("Fountain").AddComponent<ParticleSystem>();
  system.maxParticles = kParticles;
  system.startLifetime = kLifetime;
  system.emissionRate = kParticles / kLifetime;
  system.gravityModifier = 1;
  system.SetSpeedOverLife(AnimationCurve::Linear(0, 1, 1, 0));
  system.Update(2 * kLifetime);
  return system;
}

void StepSystem(benchmark::State& state) {
  FrameLoop loop;
  ParticleSystem& system = MakeFountain();
  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) system.Update(kStep);
}

// Nothing is born or removed here, and there are no curves.
void StepArray(benchmark::State& state) {
  FrameLoop loop;
  const auto start = MakeFountain().GetParticles();
  std::vector<ParticleSystem::Particle> particles(start.begin(), start.end());
  Vector3 gravity(0, -9.81f, 0);
  benchmark::DoNotOptimize(gravity);
  for (auto _ : state) {
    for (ParticleSystem::Particle& particle : particles) {
      particle.life += particle.lifePerSecond * kStep;
      if (particle.life >= 1) particle.life = 0;
      particle.velocity += gravity * kStep;
      particle.position += particle.velocity * kStep;
      particle.rotation += particle.spin * kStep;
    }
    benchmark::ClobberMemory();
  }
}

const bench::Comparison kStepAll("particles/step 10,000", StepSystem, StepArray, 2);

}  // namespace
}  // namespace velto
