#pragma once

#include <string>

#include "render/lighting/RenderSettingsBase.h"
#include "render/lighting/RenderSettingsConfigObject.h"
#include "velto/core/Callback.h"
#include "velto/scene/Task.h"

class RenderSettingsModifierObject;

// A scene's lighting. It writes its settings into the global shader properties, swaps presets,
// plays the lighting events of clips, and pushes the colour adjustment and post-processing
// parameters every frame.
class RenderSettingsInstance : public RenderSettingsBase, public LightingSettings {
 public:
  static void Describe(velto::Class<RenderSettingsInstance>& c);

  RenderSettingsInstance() { PostFXDistortIntensity = {0, 0}; }

  // The current one; without one, logs an error and makes a scene object with a new one.
  static RenderSettingsInstance& GetInstance();

  // Without a preset, the component's own settings hold.
  void ApplyAtSceneLoad() override;
  void ApplySettings() override;
  void ApplyEveryFrame() override;
  void ApplyRenderSettings(velto::AnimationEvent* event) override;

  // Only from the built-in resources; none when absent.
  velto::Ref<RenderSettingsConfigObject> LoadRenderSettingsConfig(const std::string& resPath,
                                                                  bool useFullResPath) const;
  // Overwrites Config in place, after saving it if this is the first swap.
  void ApplyRenderSettingConfig(const RenderSettingsConfigObject* applyNewConfig);
  void ApplyRenderSettingConfig(const std::string& newConfigPath, bool useFullResPath);
  void ResetConfigToDefault();
  // There is no gyroscope here.
  void SetupGyro() {}

  // The pair of the environment adjustment mode at each access.
  velto::Color GetAdjustmentColor() const { return AdjustmentPair(false); }
  void SetAdjustmentColor(velto::Color color) { AdjustmentPair(false) = color; }
  velto::Color GetAdjustmentColorAdd() const { return AdjustmentPair(true); }
  void SetAdjustmentColorAdd(velto::Color color) { AdjustmentPair(true) = color; }

  void OnCreated() override;
  void OnEnabled() override { MarkAsChanged(); }
  void OnFirstFrame() override;
  void OnEveryFrame() override { ApplyEveryFrame(); }
  void OnDestroyed() override;

  velto::Ref<RenderSettingsConfigObject> Config;
  float PostFXVignetteIntensity = 0;
  bool IsApplySceneLoad = true;
  bool IsDebug = false;
  static inline bool forceUpdate = false;

 private:
  // Null for a mode outside the three.
  const velto::Color* FindAdjustment(bool offset) const;
  velto::Color& AdjustmentPair(bool offset);
  velto::Color AdjustmentPair(bool offset) const;

  velto::Task SwapPreset(velto::Ref<RenderSettingsConfigObject> preset, float seconds);
  void StartModifier(const velto::AnimationEvent& event);
  bool SetFlag(std::string_view name, bool on);

  velto::Ref<RenderSettingsConfigObject> savedDefault_;
  velto::Color spareAdjustment_;
};
