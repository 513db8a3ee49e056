#pragma once

#include "velto/core/Vector.h"
#include "velto/scene/Component.h"

// The main camera's post-processing stage. It times the radial-blur bursts that hits start.
class PostEffectManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<PostEffectManager>& c);
  // Made at first use, and kept across scene loads.
  static PostEffectManager& Instance();

  // Rises to about `strength` in `steps` physics steps, then falls. It replaces a running burst.
  void StartBlur(velto::Vector3 position, float distance, float strength, int steps);

  void OnPhysicsStep() override;

  float SampleDist = 0.17f;
  float SampleStrength = 2.09f;
  velto::Vector3 wp{5.374f, 3.7f, 0};  // the blur's centre, in the world

 private:
  float _startSampleStrength = 0;
  float _destSampleStrength = 0;
  long long _fixedFrameCount = 0;
  int _blurFrame = 0;
  bool _isRadialEnable = false;
};
