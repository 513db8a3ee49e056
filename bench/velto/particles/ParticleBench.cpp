#include <cstring>

#include "Bench.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr int kParticles = 10'000;
constexpr float kLifetime = 5;
constexpr float kStep = 1.0f / 60;

// The compiler does not find the floor's vector instructions by itself, which would flatter us.
using Lanes = float __attribute__((vector_size(sizeof(Vector4))));

Lanes ToLanes(const Vector4& v) { return Lanes{v.x, v.y, v.z, v.w}; }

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
    const auto gain = ToLanes(gravity * kStep);
    for (ParticleSystem::Particle& particle : particles) {
      const float travel = (1 - particle.GetLife()) * kStep;
      const Lanes velocity = ToLanes(particle.velocity) + gain;
      const Lanes position =
          ToLanes(particle.position) + velocity * Lanes{travel, travel, travel, kStep};
      std::memcpy(&particle.velocity.x, &velocity, sizeof velocity);
      std::memcpy(&particle.position.x, &position, sizeof position);
      if (position[3] >= 1) particle.position.w = 0;
    }
    benchmark::ClobberMemory();
  }
}

const bench::Comparison kStepAll("particles/step 10,000", StepSystem, StepArray, 2);

}  // namespace
}  // namespace velto
