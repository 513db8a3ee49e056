/*
 * Moves a progress value between 0 and 1 each frame, towards the state SetLarge chose, and turns
 * it into a uniform scale.
 */
#include "ui/input/BtnScaleAnimation.h"

#include "velto/core/Math.h"
#include "velto/device/Input.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void BtnScaleAnimation::Describe(Class<BtnScaleAnimation>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Grows a button smoothly while it is large, and swaps its two icons.")
      .Field("normalIcon", &BtnScaleAnimation::normalIcon)
      .Field("largeIcon", &BtnScaleAnimation::largeIcon)
      .Field("tScale", &BtnScaleAnimation::tScale)
      .Field("lSpeed", &BtnScaleAnimation::lSpeed)
      .Field("isAuto", &BtnScaleAnimation::isAuto)
      .Method("SetLarge(large)", &BtnScaleAnimation::SetLarge);
}

void BtnScaleAnimation::SetLarge(bool large) {
  isLarging_ = large;
  // The icons are swapped only when both are set; the scaling works without them.
  if (!normalIcon || !largeIcon) return;
  largeIcon->SetActive(large);
  if (normalIcon) normalIcon->SetActive(!large);
}

void BtnScaleAnimation::OnFirstFrame() {
  isLarging_ = false;
  tElapse_ = 0;
}

void BtnScaleAnimation::OnEveryFrame() {
  if (isAuto && Input::GetTouchCount() == 0) isLarging_ = false;
  const float step = Time::GetDeltaTime() * lSpeed;
  // At an lSpeed of 10, the full way takes a tenth of a second.
  tElapse_ = Clamp01(isLarging_ ? tElapse_ + step : tElapse_ - step);
  // With a tScale of 1.3, half progress gives 1 + 0.3 * 0.5 = 1.15.
  const float scale = 1 + (tScale - 1) * tElapse_;
  GetTransform().SetLocalScale({scale, scale, scale});
}
