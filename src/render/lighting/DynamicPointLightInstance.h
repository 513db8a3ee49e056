#pragma once

#include <cmath>
#include <vector>

#include "velto/core/AnimationCurve.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/Component.h"

// A point light whose colour and intensity run through a cycle. It is no engine light: shaders read
// it from the globals that DynamicPointLightManager writes.
class DynamicPointLightInstance : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<DynamicPointLightInstance>& c);

  void Play();
  // Also destroys the scene object of a one-shot light.
  void Stop();
  void Reset();
  // In this mode it only advances through Sim.
  void EnableSimMode(bool enable);
  void Sim(float tick);

  // From 0 up to 1 (down to -1 for a negative Lifetime): the remainder over the cycle, with the
  // sign of Lifetime, as a share of it; always 0 for a cycle of no length.
  float GetCyclePosition() const {
    if (!(CycleTime > 0)) return 0;
    // Within the first cycle, which is all that a one-shot light has, the remainder is Lifetime.
    const float remainder =
        std::abs(Lifetime) < CycleTime ? Lifetime : std::fmod(Lifetime, CycleTime);
    return remainder / CycleTime;
  }

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnDestroyed() override { Stop(); }
  void OnEveryFrame() override;

  velto::AnimationCurve Intensity;
  float IntensityMultiplier = 1;
  float IntensityFallOffDistance = 1;
  std::vector<velto::ParticleColorKey> Gradient;  // by ascending time
  float CycleTime = 1;
  float Lifetime = 0;
  bool AutoPlay = true;
  bool OneShot = true;
  bool SimMode = false;

 private:
  bool IsPlaying = false;
  float previousTick_ = 0;  // 0 before the first step
};

class DynamicPointLightWap final : public DynamicPointLightInstance {};
