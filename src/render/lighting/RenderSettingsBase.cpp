/*
 * Registers what all lighting components have in common, the blend time, the light probe values
 * and the calls open to scripts, and copies those values between components.
 */
#include "render/lighting/RenderSettingsBase.h"

#include "velto/core/Class.h"

using namespace velto;

void RenderSettingsBase::Describe(Class<RenderSettingsBase>& c) {
  using Self = RenderSettingsBase;
  c.Base<ScriptBehaviour>()
      .Field("BlendInTime", &Self::BlendInTime)
      .Field("LightProbeMax", &Self::LightProbeMax)
      .Field("LightProbeOffset", &Self::LightProbeOffset)
      .Field("LightProbeScale", &Self::LightProbeScale)
      .Method("ApplyAtSceneLoad", &Self::ApplyAtSceneLoad)
      .Method("ApplyBlend(dest, destFactor)", &Self::ApplyBlend)
      .Method("DidLoad", &Self::DidLoad)
      .Method("WillUnload", &Self::WillUnload)
      .Method("MarkAsChanged", &Self::MarkAsChanged);
}

// Copies values without applying them: the light probe scale, for one, reaches the shaders at the
// next ApplySettings.
void RenderSettingsBase::Clone(const RenderSettingsBase& toClone) {
  BlendInTime = toClone.BlendInTime;
  LightProbeMax = toClone.LightProbeMax;
  LightProbeOffset = toClone.LightProbeOffset;
  LightProbeScale = toClone.LightProbeScale;
}
