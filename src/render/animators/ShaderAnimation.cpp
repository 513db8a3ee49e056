/*
 * Turns unscaled time since the component was enabled into a position on a curve, and the curve's
 * value into a point between two vectors. OnEnabled restarts the clock, and TweenPlayIntervarl
 * does the writing for both the frame update and outside callers.
 */
#include "render/animators/ShaderAnimation.h"

#include "velto/core/Math.h"
#include "velto/scene/Time.h"

using namespace velto;

void ShaderAnimation::Describe(Class<ShaderAnimation>& c) {
  using Self = ShaderAnimation;
  c.Base<ScriptBehaviour>()
      .Doc("Walks a curve in real time and drives one vector property of a material.")
      .Field("mat", &Self::mat)
      .Field("AniCuv", &Self::AniCuv)
      .Field("name", &Self::name)
      .Field("fromV", &Self::fromV)
      .Field("toV", &Self::toV)
      .Field("AniTime", &Self::AniTime)
      .Field("StartAni", &Self::StartAni)
      .Field("Loop", &Self::Loop)
      .Field("time", &Self::time)
      .Field("time_grow", &Self::time_grow)
      .Method("TweenPlayIntervarl(value)", &Self::TweenPlayIntervarl)
      .Doc("Sets the property to the point `value` of the way from `fromV` to `toV`, with w 0.");
}

void ShaderAnimation::TweenPlayIntervarl(float value) {
  if (!mat) return;
  // The clamp cuts off a curve that overshoots 0 or 1.
  const Vector3 point = Lerp(fromV, toV, Clamp01(value));
  mat->SetVector(name, {point.x, point.y, point.z, 0});
}

void ShaderAnimation::OnEnabled() {
  time = Time::GetUnscaledTime();
  time_grow = 0;
}

void ShaderAnimation::OnFirstFrame() {
  AniCuv.preWrapMode = WrapMode::Loop;
  // Loop is read only here, so changing it later has no effect.
  AniCuv.postWrapMode = Loop ? WrapMode::Loop : WrapMode::ClampForever;
}

void ShaderAnimation::OnEveryFrame() {
  if (!StartAni) return;
  time_grow = Time::GetUnscaledTime() - time;
  // With AniTime 2, half a second reads the curve at 1, and from one second on it is read at 2.
  TweenPlayIntervarl(AniCuv.Evaluate(AniTime * Clamp01(time_grow)));
}
