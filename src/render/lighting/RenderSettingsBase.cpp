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
      .Method("MarkAsChanged", &Self::MarkAsChanged);
}
