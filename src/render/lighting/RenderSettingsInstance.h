#pragma once

#include "render/lighting/RenderSettingsBase.h"
#include "render/lighting/RenderSettingsConfigObject.h"
#include "velto/scene/Task.h"

class RenderSettingsModifierObject;

// A scene's lighting. It writes its settings into the global shader properties, swaps presets, and
// plays the lighting events of clips.
class RenderSettingsInstance : public RenderSettingsBase, public LightingSettings {
 public:
  static void Describe(velto::Class<RenderSettingsInstance>& c);

  // Without a preset, the component's own settings hold.
  void ApplyAtSceneLoad() override;
  void ApplySettings() override;
  void ApplyRenderSettings(velto::AnimationEvent* event) override;

  // Overwrites Config in place, after saving it if this is the first swap.
  void ApplyRenderSettingConfig(const RenderSettingsConfigObject* applyNewConfig);
  void ResetConfigToDefault();

  void OnEnabled() override { MarkAsChanged(); }
  void OnFirstFrame() override { ApplyAtSceneLoad(); }

  velto::Ref<RenderSettingsConfigObject> Config;

 private:
  velto::Task SwapPreset(velto::Ref<RenderSettingsConfigObject> preset, float seconds);
  void StartModifier(const velto::AnimationEvent& event);
  template <class Value>
  velto::Task Modify(Value* setting, velto::Ref<RenderSettingsModifierObject> modifier,
                     float seconds);

  velto::Ref<RenderSettingsConfigObject> savedDefault_;
};
