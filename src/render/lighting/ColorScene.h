#pragma once

#include "render/lighting/RenderSettingsInstance.h"

// Fades the scene's colour adjustment to a share of its colour and back, in real time, so it
// also runs while the game is paused.
class ColorScene : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ColorScene>& c);

  static constexpr float COLOR_SCALE_MAX = 255;

  // The scale restarts from full. A duration of 0 or less reaches `dest` at once.
  void Enable(int dest, float duration);
  void Disable(float duration);

  void OnCreated() override;
  void OnEveryFrame() override;

  float strength = 100;

 private:
  void FadeTo(float target, float from, float duration);

  float rate_ = 0;
  float scale_ = COLOR_SCALE_MAX;
  velto::Handle<RenderSettingsInstance> lighting_;
  velto::Color cached_ = velto::Color::White();
  bool running_ = false;
};
