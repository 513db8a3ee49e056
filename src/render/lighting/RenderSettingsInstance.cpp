#include "render/lighting/RenderSettingsInstance.h"

#include "render/lighting/RenderSettingsModifierObject.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/core/Log.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr int kPermanentSwap = 1;

void SetLightDirection(const char* ofLight, const char* toLight, Vector3 degrees) {
  const Vector3 direction = Normalized(FromEuler(degrees) * kForward);
  Shader::SetGlobalVector(ofLight, {direction, 0});
  Shader::SetGlobalVector(toLight, {Vector3(0) - direction, 0});
}

}  // namespace

void RenderSettingsInstance::Describe(Class<RenderSettingsInstance>& c) {
  using Self = RenderSettingsInstance;
  c.Base<RenderSettingsBase>()
      .Field("Config", &Self::Config)
      .Method("ApplyRenderSettingConfig(applyNewConfig)", &Self::ApplyRenderSettingConfig)
      .Method("ResetConfigToDefault", &Self::ResetConfigToDefault);
  AddFields(c);
}

void RenderSettingsInstance::ApplyAtSceneLoad() {
  if (Config) LightingSettings::operator=(*Config);
  ApplySettings();
}

void RenderSettingsInstance::ApplySettings() {
  Shader::SetGlobalColor("_ORVCharLightDiffuseColor0", GlobalLightDiffuse);
  Shader::SetGlobalVector("_ORVCharLightDiffuseColor1", ToVector(GlobalLightDiffuse1) * 2.0f);
  Shader::SetGlobalColor("_ORVCharLightSpecularColor0", GlobalLightSpecular);
  SetLightDirection("_ORVCharLightDirection0", "_ORVCharDirectionToLight0", GlobalLightRotation);
  SetLightDirection("_ORVCharLightDirection1", "_ORVCharDirectionToLight1", GlobalLightRotation1);
  Shader::SetGlobalFloat("_ORVCharLightProbeScale", LightProbeScale);
  Shader::SetGlobalColor("_ORVEnvLightDiffuseColor0", EnvGlobalLightDiffuse);
  Shader::SetGlobalColor("_ORVEnvLightSpecularColor0", EnvGlobalLightSpecular);
  SetLightDirection("_ORVEnvLightDirection0", "_ORVEnvDirectionToLight0", EnvGlobalLightRotation);
  Shader::SetGlobalColor("_ORVEnvParticleColor", ParticleColor);
  if (EnvironmentCubemap) Shader::SetGlobalTexture("_ORVCubemap", EnvironmentCubemap.Get());
  if (EnvironmentBlurryCubemap)
    Shader::SetGlobalTexture("_ORVCubemapBlurry", EnvironmentBlurryCubemap.Get());
  Shader::SetGlobalColor("_ORVFogColor", FogColor);
  Shader::SetGlobalVector("_ORVFogParams", {FogDistStart, 1 / (FogDistEnd - FogDistStart),
                                            FogHeightEnd, 1 / (FogHeightEnd - FogHeightStart)});
}

void RenderSettingsInstance::ApplyRenderSettings(AnimationEvent* event) {
  if (!event) return;
  if (!event->objectParameter) {
    if (event->stringParameter == "IsStartMotionBlur") IsStartMotionBlur = event->intParameter > 0;
    return;
  }
  if (event->stringParameter != "Config") return StartModifier(*event);
  const auto preset = Cast<RenderSettingsConfigObject>(event->objectParameter);
  if (!preset) return;
  if (event->intParameter == kPermanentSwap) return ApplyRenderSettingConfig(preset.Get());
  StartTask(SwapPreset(preset, event->floatParameter));
}

void RenderSettingsInstance::ApplyRenderSettingConfig(
    const RenderSettingsConfigObject* applyNewConfig) {
  if (!applyNewConfig) return;
  if (!Config) {
    Config = Make<RenderSettingsConfig>();
    Config->LightingSettings::operator=(*this);
  }
  if (!savedDefault_) {
    savedDefault_ = Make<RenderSettingsConfig>();
    savedDefault_->Clone(*Config);
  }
  Config->Clone(*applyNewConfig);
  ApplyAtSceneLoad();
}

void RenderSettingsInstance::ResetConfigToDefault() {
  if (!savedDefault_) return;
  if (Config) Config->Clone(*savedDefault_);
  savedDefault_ = nullptr;
  ApplyAtSceneLoad();
}

Task RenderSettingsInstance::SwapPreset(Ref<RenderSettingsConfigObject> preset, float seconds) {
  ApplyRenderSettingConfig(preset.Get());
  while (seconds > 0) {
    seconds -= Time::GetDeltaTime();
    co_await EndOfFrame{};
  }
  ResetConfigToDefault();
}

// A change of a float shows only when the settings are next applied.
template <class Value>
Task RenderSettingsInstance::Modify(Value* setting, Ref<RenderSettingsModifierObject> modifier,
                                    float seconds) {
  constexpr bool isApplied = !std::is_same_v<Value, float>;
  const Value start = *setting;
  for (float left = seconds; left > 0;) {
    *setting = modifier->ValueAt(start, (seconds - left) / seconds);
    if (isApplied) ApplySettings();
    left -= Time::GetDeltaTime();
    co_await EndOfFrame{};
  }
  if (modifier->IsInfinity) co_return;
  *setting = start;
  if (isApplied) ApplySettings();
}

void RenderSettingsInstance::StartModifier(const AnimationEvent& event) {
  if (event.stringParameter.empty()) return Log::Error("Animation Event data ERROR!");
  const auto modifier = Cast<RenderSettingsModifierObject>(event.objectParameter);
  if (!modifier) return Log::Error("RenderSettingsModifier CAN NOT BE FOUND!");

  bool isFound = false;
  const auto startIfNamed = [&](std::string_view name, auto member) {
    if (name != event.stringParameter) return;
    isFound = true;
    using Value = std::remove_reference_t<decltype(this->*member)>;
    if constexpr (std::is_same_v<Value, Color> || std::is_same_v<Value, float> ||
                  std::is_same_v<Value, Vector3>) {
      StartTask(Modify(&(this->*member), modifier, event.floatParameter));
    }
  };
  ForEach(startIfNamed);
  startIfNamed("AdjustmentColor", &LightingSettings::AdjustmentScaleBase);
  startIfNamed("AdjustmentColorAdd", &LightingSettings::AdjustmentOffsetBase);
  startIfNamed("BlendInTime", &RenderSettingsBase::BlendInTime);
  startIfNamed("LightProbeMax", &RenderSettingsBase::LightProbeMax);
  startIfNamed("LightProbeOffset", &RenderSettingsBase::LightProbeOffset);
  startIfNamed("LightProbeScale", &RenderSettingsBase::LightProbeScale);
  if (!isFound) Log::Error("{0}  : CAN NOT BE FOUND!", event.stringParameter);
}
