#pragma once

#include <vector>

#include "velto/animation/Animator.h"
#include "velto/particles/ParticleSystem.h"

// While the time scale is not 1, moves the particles and animators below it on by real time. That
// comes on top of their scaled playback: at a time scale of 0.5 they run at 1.5 times.
class RealTimeParticleComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<RealTimeParticleComponent>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

 private:
  std::vector<velto::Handle<velto::ParticleSystem>> particles;
  std::vector<velto::Handle<velto::Animator>> animators;
};

class RealTimeParticle final : public RealTimeParticleComponent {};
