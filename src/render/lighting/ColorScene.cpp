/*
 * Scales the scene's adjustment colour down and back over time. Enable and Disable only set a
 * target and a rate through FadeTo; OnEveryFrame moves the scale and writes the colour. Each write
 * scales the colour read in OnCreated, not the last one written, so repeated fades do not drift.
 */
#include "render/lighting/ColorScene.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void ColorScene::Describe(Class<ColorScene>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Fades the scene's colour adjustment to a share of its colour and back, in real time.")
      .Field("strength", &ColorScene::strength)
      .Method("Enable(dest, duration)", &ColorScene::Enable)
      .Doc("The scale restarts from full, 255.")
      .Method("Disable(duration)", &ColorScene::Disable);
}

void ColorScene::OnCreated() {
  SceneObject* holder = SceneObject::Find("RenderSettingsInstance");
  RenderSettingsInstance* lighting =
      holder ? holder->GetComponent<RenderSettingsInstance>() : nullptr;
  lighting_ = lighting ? lighting : &RenderSettingsInstance::GetInstance();
  if (lighting_) cached_ = lighting_->GetAdjustmentColor();
  scale_ = COLOR_SCALE_MAX;
}

void ColorScene::FadeTo(float target, float from, float duration) {
  if (duration > 0) {
    // Going from 255 to 100 in 2 seconds gives -77.5 a second.
    rate_ = (target - from) / duration;
  } else {
    rate_ = 0;
    scale_ = target;
  }
  strength = target;
  running_ = true;
}

void ColorScene::Enable(int dest, float duration) {
  const float from = scale_;
  FadeTo(static_cast<float>(dest), from, duration);
  if (duration > 0) scale_ = COLOR_SCALE_MAX;
}

void ColorScene::Disable(float duration) { FadeTo(COLOR_SCALE_MAX, scale_, duration); }

void ColorScene::OnEveryFrame() {
  if (!running_ || !lighting_) return;
  // A rate of 0 means that there is nothing left to move; after a timed fade this comes one frame
  // after the clamp below.
  if (rate_ == 0) {
    lighting_->SetAdjustmentColor(cached_ * (strength / COLOR_SCALE_MAX));
    running_ = false;
  }
  float scale = scale_ + rate_ * Time::GetUnscaledDeltaTime();
  // At -77.5 a second, a frame of 0.02 seconds takes 101 to 99.45, which is put back to a target
  // of 100.
  if ((rate_ > 0 && scale > strength) || (rate_ <= 0 && scale < strength)) {
    scale = strength;
    rate_ = 0;
  }
  scale_ = scale;
  lighting_->SetAdjustmentColor(cached_ * (scale / COLOR_SCALE_MAX));
  lighting_->MarkAsChanged();
}
