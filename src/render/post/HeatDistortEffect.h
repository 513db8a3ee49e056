#pragma once

#include "velto/core/Handle.h"
#include "velto/graphics/Camera.h"
#include "velto/scene/Component.h"

namespace velto {
class Camera;
class ParticleSystem;
}  // namespace velto

// Marks a heat-distortion effect: it draws on the "Distort" layer, which the post-processing's
// distortion camera sees, and it is counted while it lives, so the distortion runs only then.
class HeatDistortEffect : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<HeatDistortEffect>& c);

  // How many are live. Each enabling is matched by exactly one decrement.
  static inline int ret = 0;
  // The camera whose target the camera distortion pass reads; nothing fills it.
  static inline velto::Handle<velto::Camera> distortCamera;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEveryFrame() override;

  bool finished = false;
  bool isEnd = false;

 private:
  void Finish();
};

class HeatDistort final : public HeatDistortEffect {};
