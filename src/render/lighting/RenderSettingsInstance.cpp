/*
 * Keeps the scene's current lighting and passes it on by two routes: ApplySettings writes lights,
 * cubemaps and fog to shader globals, and ApplyEveryFrame writes the adjustment colours and the
 * post effect values. `Config`, when set, is the source that ApplyAtSceneLoad copies over the
 * component's own values. Animation events enter through ApplyRenderSettings, which sets a flag,
 * swaps the preset for good or for a time, or starts a modifier on one setting. The first swap
 * saves the default that ResetConfigToDefault brings back.
 */
#include "render/lighting/RenderSettingsInstance.h"

#include <array>
#include <span>

#include "render/lighting/RenderSettingsModifierObject.h"
#include "render/post/PostEffectManager.h"
#include "render/quality/RenderGlobals.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/assets/Resources.h"
#include "velto/core/Log.h"
#include "velto/graphics/Shader.h"
#include "velto/lua/Value.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr int kPermanentSwap = 1;
constexpr std::string_view kObjectName = "RenderSettingsInstance";
constexpr std::string_view kPresetFolder = "data/LevelInfosData/";

// The component created last; GetInstance makes one if there is none.
velto::Handle<RenderSettingsInstance> current;

// The scale, then the offset.
const std::array<Shader::GlobalToFill, 2>& AdjustmentGlobals() {
  static const std::array<Shader::GlobalToFill, 2> globals = {{
      {"_ORVEnvAdjustScale"},
      {"_ORVEnvAdjustOffset"},
  }};
  return globals;
}

// Takes x, y and z from the value and sets w apart, so the alpha of the colours multiplied or
// added before has no effect.
void StoreWithW(Vector4 value, float w, std::span<float, 4> global) {
  for (int i = 0; i < 3; ++i) global[i] = value[i];
  global[3] = w;
}

// Publishes the light's forward direction and its opposite, both of length 1, with w = 0 as for a
// direction.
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
      .Field("PostFXVignetteIntensity", &Self::PostFXVignetteIntensity)
      .Field("IsApplySceneLoad", &Self::IsApplySceneLoad)
      .Field("IsDebug", &Self::IsDebug)
      .StaticField("forceUpdate", &Self::forceUpdate)
      .StaticProperty("Instance", &Self::GetInstance)
      .Property("gyro", [](const Self&) { return lua::Value(); })
      .Doc("There is no gyroscope here: always nil.")
      .Property("AdjustmentColor", &Self::GetAdjustmentColor, &Self::SetAdjustmentColor)
      .Property("AdjustmentColorAdd", &Self::GetAdjustmentColorAdd, &Self::SetAdjustmentColorAdd)
      .Method("SetupGyro", &Self::SetupGyro)
      .Method("LoadRenderSettingsConfig(resPath, useFullResPath)", &Self::LoadRenderSettingsConfig)
      .Method("ApplyRenderSettingConfig(applyNewConfig)",
              [](Self& self, const RenderSettingsConfigObject* preset) {
                // The lambdas choose between the two overloads, which share one name for scripts.
                self.ApplyRenderSettingConfig(preset);
              })
      .Method("ApplyRenderSettingConfig(newConfigPath, useFullResPath)",
              [](Self& self, const std::string& path, bool full) {
                self.ApplyRenderSettingConfig(path, full);
              })
      .Method("ResetConfigToDefault", &Self::ResetConfigToDefault);
  // Adds the shared settings as fields of this class too, so scripts reach them directly on the
  // component.
  AddFields(c);
}

RenderSettingsInstance& RenderSettingsInstance::GetInstance() {
  if (current) return *current;
  Log::Error("RenderSettingsInstance is NULL!");
  return SceneObject::Create(std::string(kObjectName)).AddComponent<RenderSettingsInstance>();
}

void RenderSettingsInstance::OnCreated() { current = this; }

void RenderSettingsInstance::OnDestroyed() {
  // Another component may have become the instance since.
  if (current.Get() == this) current = nullptr;
}

void RenderSettingsInstance::OnFirstFrame() {
  // Builds the static list now, before ApplyEveryFrame needs it.
  AdjustmentGlobals();
  SetupGyro();
  ApplyAtSceneLoad();
}

// Gives the colour that the current adjustment mode selects, or null for a mode outside the three.
// Callers must handle null: ApplyEveryFrame then uses the global values alone.
const Color* RenderSettingsInstance::FindAdjustment(bool offset) const {
  switch (RenderGlobals::EnvironmentAdjustmentMode) {
    case RenderGlobals::eADJUSTMENT_MODE::NONE:
      return offset ? &AdjustmentOffsetBase : &AdjustmentScaleBase;
    case RenderGlobals::eADJUSTMENT_MODE::NO_REFLECTIONS:
      return offset ? &AdjustmentNoRelfOffset : &AdjustmentNoRelfScale;
    case RenderGlobals::eADJUSTMENT_MODE::NO_REFLECTIONS_OR_SPECULAR:
      return offset ? &AdjustmentNoRelfSpecOffset : &AdjustmentNoRelfSpecScale;
  }
  return nullptr;
}

Color& RenderSettingsInstance::AdjustmentPair(bool offset) {
  const Color* found = FindAdjustment(offset);
  // The cast is sound because this overload runs on a component that is not const, and the pointer
  // leads to one of its own members.
  return found ? const_cast<Color&>(*found) : spareAdjustment_;  // a write to no pair is lost
}

Color RenderSettingsInstance::AdjustmentPair(bool offset) const {
  const Color* found = FindAdjustment(offset);
  return found ? *found : Color();
}

void RenderSettingsInstance::ApplyEveryFrame() {
  // Each vector is worked out once its global is found, and goes there straight from registers:
  // one worked out before the call would be kept across it in parts and read back whole, and that
  // read waits until the parts are stored. Doubling is exact, so the grouping of factors is free.
  const auto [scaleGlobal, offsetGlobal] = Shader::PrepareGlobals(AdjustmentGlobals());
  // Both factors are doubled, so 0.5 is neutral in each: a global 0.5 and a preset 0.75 give 1 *
  // 1.5 = 1.5.
  Vector4 scale = 2.0f * ToVector(RenderGlobals::AdjustmentScale);
  if (const Color* picked = FindAdjustment(false)) scale *= 2.0f * ToVector(*picked);
  StoreWithW(scale, 1, std::span<float, 4>(scaleGlobal, 4));
  // Offsets are added without doubling: 0.1 and 0.2 give 0.3.
  Vector4 offset = ToVector(RenderGlobals::AdjustmentOffset);
  if (const Color* picked = FindAdjustment(true)) offset += ToVector(*picked);
  StoreWithW(offset, 0, std::span<float, 4>(offsetGlobal, 4));
  // Copied on every call, so a flag set by an event or a float moved by a modifier reaches the
  // post effects without ApplySettings.
  PostEffectManager& post = PostEffectManager::Instance();
  post.BloomIntensity = PostFXBloomIntensity;
  post.BloomThreshold = PostFXBloomThreshold;
  post.BloomThresholdColor = PostFXBloomThresholdColor;
  post._distortIntensity = PostFXDistortIntensity;
  post._distortBumpAmt = PostFXDistortBumpAmt;
  post._isStartMotionBlur = IsStartMotionBlur;
  post._accumIntensity = AccumOrig;
  post._layerMask = CullingLayerMask;
}

Ref<RenderSettingsConfigObject> RenderSettingsInstance::LoadRenderSettingsConfig(
    const std::string& resPath, bool useFullResPath) const {
  // The folder already ends in a slash, so a short path must not begin with one.
  const std::string path = useFullResPath ? resPath : std::string(kPresetFolder) + resPath;
  return Cast<RenderSettingsConfigObject>(
      Resources::Load(path, ClassOf<RenderSettingsConfigObject>()));
}

void RenderSettingsInstance::ApplyRenderSettingConfig(const std::string& newConfigPath,
                                                      bool useFullResPath) {
  // If no preset comes back, the current lighting stays as it is.
  if (const auto preset = LoadRenderSettingsConfig(newConfigPath, useFullResPath)) {
    ApplyRenderSettingConfig(preset.Get());
  }
}

void RenderSettingsInstance::ApplyAtSceneLoad() {
  // Overwrites every shared setting, including values that a modifier has written to the
  // component. Without a preset, the component's own values are applied.
  if (Config) LightingSettings::operator=(*Config);
  ApplySettings();
}

void RenderSettingsInstance::ApplySettings() {
  Shader::SetGlobalColor("_ORVCharLightDiffuseColor0", GlobalLightDiffuse);
  // Only the second diffuse colour is doubled here: 0.3 is sent as 0.6.
  Shader::SetGlobalVector("_ORVCharLightDiffuseColor1", ToVector(GlobalLightDiffuse1) * 2.0f);
  Shader::SetGlobalColor("_ORVCharLightSpecularColor0", GlobalLightSpecular);
  SetLightDirection("_ORVCharLightDirection0", "_ORVCharDirectionToLight0", GlobalLightRotation);
  SetLightDirection("_ORVCharLightDirection1", "_ORVCharDirectionToLight1", GlobalLightRotation1);
  Shader::SetGlobalFloat("_ORVCharLightProbeScale", LightProbeScale);
  Shader::SetGlobalColor("_ORVEnvLightDiffuseColor0", EnvGlobalLightDiffuse);
  Shader::SetGlobalColor("_ORVEnvLightSpecularColor0", EnvGlobalLightSpecular);
  SetLightDirection("_ORVEnvLightDirection0", "_ORVEnvDirectionToLight0", EnvGlobalLightRotation);
  Shader::SetGlobalColor("_ORVEnvParticleColor", ParticleColor);
  // A preset without a cubemap leaves the one set earlier in place.
  if (EnvironmentCubemap) Shader::SetGlobalTexture("_ORVCubemap", EnvironmentCubemap.Get());
  if (EnvironmentBlurryCubemap)
    Shader::SetGlobalTexture("_ORVCubemapBlurry", EnvironmentBlurryCubemap.Get());
  Shader::SetGlobalColor("_ORVFogColor", FogColor);
  // Sends the reciprocals of the ranges, so a shader can multiply instead of divide. The default
  // distances 5 and 50 give 1 / 45, about 0.022, and the heights -1 and 20 give 1 / 21, about
  // 0.048.
  Shader::SetGlobalVector("_ORVFogParams", {FogDistStart, 1 / (FogDistEnd - FogDistStart),
                                            FogHeightEnd, 1 / (FogHeightEnd - FogHeightStart)});
}

void RenderSettingsInstance::ApplyRenderSettings(AnimationEvent* event) {
  if (!event) return;
  // An event without an object can only switch a flag, on when its integer is above 0; an unknown
  // name changes nothing.
  if (!event->objectParameter) {
    SetFlag(event->stringParameter, event->intParameter > 0);
    return;
  }
  if (event->stringParameter != "Config") return StartModifier(*event);
  const auto preset = Cast<RenderSettingsConfigObject>(event->objectParameter);
  if (!preset) return;
  // The integer 1 keeps the preset; with another value it lasts for the event's float in seconds.
  if (event->intParameter == kPermanentSwap) return ApplyRenderSettingConfig(preset.Get());
  StartTask(SwapPreset(preset, event->floatParameter));
}

// Returns whether the name was one of the four flags. `forceUpdate` is static, so setting it
// counts for every instance.
bool RenderSettingsInstance::SetFlag(std::string_view name, bool on) {
  bool* flag = name == "IsStartMotionBlur"  ? &IsStartMotionBlur
               : name == "IsApplySceneLoad" ? &IsApplySceneLoad
               : name == "IsDebug"          ? &IsDebug
               : name == "forceUpdate"      ? &forceUpdate
                                            : nullptr;
  if (flag) *flag = on;
  return flag;
}

void RenderSettingsInstance::ApplyRenderSettingConfig(
    const RenderSettingsConfigObject* applyNewConfig) {
  if (!applyNewConfig) return;
  // Without a preset, the present values become one. Otherwise there would be no default to save
  // and nothing for ApplyAtSceneLoad to copy from. Plain assignment is used because Clone would
  // leave out the base adjustment colours.
  if (!Config) {
    Config = Make<RenderSettingsConfig>();
    Config->LightingSettings::operator=(*this);
  }
  // Saved at the first swap only, so after several swaps a reset still leads back to the lighting
  // before the first. The base adjustment colours are not saved, and need not be, as no swap
  // changes them.
  if (!savedDefault_) {
    savedDefault_ = Make<RenderSettingsConfig>();
    savedDefault_->Clone(*Config);
  }
  // Writes into the object that `Config` refers to, so other holders of that object see the
  // change, while the new preset stays untouched.
  Config->Clone(*applyNewConfig);
  ApplyAtSceneLoad();
}

void RenderSettingsInstance::ResetConfigToDefault() {
  if (!savedDefault_) return;
  if (Config) Config->Clone(*savedDefault_);
  // Dropped, so that the next swap saves a default afresh and a second reset does nothing.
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

void RenderSettingsInstance::StartModifier(const AnimationEvent& event) {
  if (event.stringParameter.empty()) return Log::Error("Animation Event data ERROR!");
  const auto modifier = Cast<RenderSettingsModifierObject>(event.objectParameter);
  if (!modifier) return Log::Error("RenderSettingsModifier CAN NOT BE FOUND!");
  // A view into the event, used only during this call; the tasks started below do not hold it.
  const std::string_view name = event.stringParameter;
  const float seconds = event.floatParameter;
  if (name == "AdjustmentColor" || name == "AdjustmentColorAdd") {
    const bool offset = name == "AdjustmentColorAdd";
    // Play gets the present colour as its start value. The writer looks the pair up again at each
    // write, so if the adjustment mode changes meanwhile, the colour goes to the pair then
    // selected.
    StartTask(modifier->Play(seconds, AdjustmentPair(offset),
                             [this, offset](Color c) { AdjustmentPair(offset) = c; }));
    return;
  }
  bool isFound = false;
  const auto startIfNamed = [&](std::string_view setting, auto member) {
    if (setting != name) return;
    // Set before the type is looked at, so a setting that exists but cannot be animated, such as a
    // bool or a cubemap, starts nothing and logs no error.
    isFound = true;
    using Value = std::remove_reference_t<decltype(this->*member)>;
    // Decided at compile time, because ForEach passes members of every type and Play is to be
    // called for these three alone.
    if constexpr (std::is_same_v<Value, Color> || std::is_same_v<Value, float> ||
                  std::is_same_v<Value, Vector3>) {
      // Points into this component and not into `Config`, so the preset is not altered by the
      // modifier.
      Value* target = &(this->*member);
      // A float shows at the next ApplySettings; colours and rotations at once.
      Callback<void(Value)> write = [target](Value value) { *target = value; };
      if constexpr (!std::is_same_v<Value, float>) {
        // Sends all settings again at each write, since the lights' colours and rotations reach
        // the shaders through ApplySettings.
        write = [this, target](Value value) {
          *target = value;
          ApplySettings();
        };
      }
      StartTask(modifier->Play(seconds, *target, std::move(write)));
    }
  };
  ForEach(startIfNamed);
  // These belong to the component and its base, not to the shared list, so they are offered one by
  // one.
  startIfNamed("PostFXVignetteIntensity", &RenderSettingsInstance::PostFXVignetteIntensity);
  startIfNamed("BlendInTime", &RenderSettingsBase::BlendInTime);
  startIfNamed("LightProbeMax", &RenderSettingsBase::LightProbeMax);
  startIfNamed("LightProbeOffset", &RenderSettingsBase::LightProbeOffset);
  startIfNamed("LightProbeScale", &RenderSettingsBase::LightProbeScale);
  // Reached after all names have been tried, so the error means that none matched.
  if (!isFound) Log::Error("{0}  : CAN NOT BE FOUND!", name);
}
