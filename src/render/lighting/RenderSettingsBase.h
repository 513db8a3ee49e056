#pragma once

#include "velto/scene/Component.h"

namespace velto {
class AnimationEvent;
}

// The base of the component that holds a scene's lighting. Fighters find it by the name of its
// object, "RenderSettingsInstance", and hand it their clips' lighting events.
class RenderSettingsBase : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<RenderSettingsBase>& c);

  virtual void ApplyAtSceneLoad() {}
  virtual void ApplySettings() {}
  // There is no blending between settings.
  virtual void ApplyBlend(RenderSettingsBase* /*dest*/, float /*destFactor*/) {}
  virtual void ApplyEveryFrame() {}
  virtual void ApplyRenderSettings(velto::AnimationEvent* /*event*/) {}
  // Takes the four fields below.
  using ScriptBehaviour::Clone;
  virtual void Clone(const RenderSettingsBase& toClone);
  virtual void DidLoad() {}
  virtual void WillUnload() {}
  void MarkAsChanged() { ApplySettings(); }

  float BlendInTime = 0.5f;
  float LightProbeMax = 1;
  float LightProbeOffset = 0;
  float LightProbeScale = 1;
};
