/*
 * Keeps the playback time and fading weight of one clip. SetWeight is a fade of zero seconds, so
 * it also cancels a running fade, and Stop goes through it to leave weight and target at 0.
 * SetTime and SetNormalizedTime raise movedByHand_, while Stop writes time_ directly and leaves
 * that flag alone.
 */
#include "velto/animation/AnimationState.h"

#include <cmath>

namespace velto {

void AnimationState::Describe(Class<AnimationState>& c) {
  using Self = AnimationState;
  c.Doc("How far one clip of an Animation has played, and how.")
      .Property("name", &Self::GetName)
      .Property("clip", &Self::GetClip)
      .Property("length", &Self::GetLength)
      .Property("time", &Self::GetTime, &Self::SetTime)
      .Property("normalizedTime", &Self::GetNormalizedTime, &Self::SetNormalizedTime)
      .Property("speed", &Self::GetSpeed, &Self::SetSpeed)
      .Property("weight", &Self::GetWeight, &Self::SetWeight)
      .Property("enabled", &Self::IsEnabled, &Self::SetEnabled)
      .Property("wrapMode", &Self::GetWrapMode, &Self::SetWrapMode);
}

void AnimationState::SetTime(float seconds) {
  Require(std::isfinite(seconds), "an animation's time must be finite");
  time_ = seconds;
  movedByHand_ = true;
}

float AnimationState::GetNormalizedTime() const {
  return GetLength() > 0 ? GetTime() / GetLength() : 0;
}

void AnimationState::SetNormalizedTime(float time) {
  SetTime(GetLength() > 0 ? time * GetLength() : 0);
}

void AnimationState::SetSpeed(float speed) {
  Require(std::isfinite(speed), "an animation's speed must be finite");
  speed_ = speed;
}

void AnimationState::SetWeight(float weight) { FadeTo(Clamp01(weight), 0); }

void AnimationState::Stop() {
  enabled_ = false;
  time_ = 0;
  SetWeight(0);
}

void AnimationState::FadeTo(float weight, float seconds) {
  targetWeight_ = weight;
  fadeLeft_ = seconds;
  if (seconds <= 0) weight_ = weight;
}

// Dividing by the time left, not the whole duration, keeps the fade linear: from 0 to 1 in 1 s,
// steps of 0.25 s give 0.25, then 0.25 + 0.75 / 3 = 0.5. A fade that ends at 0 also disables and
// rewinds the state.
void AnimationState::AdvanceFade(float seconds) {
  if (fadeLeft_ <= 0) return;
  weight_ = Lerp(weight_, targetWeight_, seconds / fadeLeft_);
  fadeLeft_ -= seconds;
  if (fadeLeft_ <= 0 && targetWeight_ == 0) Stop();
}

}  // namespace velto
