#pragma once

#include <vector>

#include "velto/particles/ParticleSystem.h"

// Runs its direct children's particle systems in real time, in place of their scaled playback.
class UnScaledParticlesComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UnScaledParticlesComponent>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  std::vector<velto::Handle<velto::ParticleSystem>> particles;
};

class UnScaledParticles final : public UnScaledParticlesComponent {};
