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

// The same fall and slowing, but a particle that dies only starts its life again where it is.
void StepArray(benchmark::State& state) {
  FrameLoop loop;
  const auto start = MakeFountain().GetParticles();
  std::vector<ParticleSystem::Particle> particles(start.begin(), start.end());
  Vector4 gravity(0, -9.81f, 0, 0);
  benchmark::DoNotOptimize(gravity);
  for (auto _ : state) {
    for (ParticleSystem::Particle& particle : particles) {
      particle.velocity += gravity * kStep;
      const float travel = (1 - particle.GetLife()) * kStep;
      particle.position += particle.velocity * Vector4(travel, travel, travel, kStep);
      if (particle.GetLife() >= 1) particle.position.w = 0;
    }
    benchmark::ClobberMemory();
  }
}

const bench::Comparison kStepAll("particles/step 10,000", StepSystem, StepArray, 2);

}  // namespace
}  // namespace velto
