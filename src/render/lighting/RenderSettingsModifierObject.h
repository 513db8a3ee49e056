#pragma once

#include "velto/assets/Asset.h"
#include "velto/core/AnimationCurve.h"
#include "velto/core/Callback.h"
#include "velto/core/Color.h"
#include "velto/scene/Task.h"

// How a lighting event changes one setting over its duration.
class RenderSettingsModifierObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<RenderSettingsModifierObject>& c);

  // A modification of a setting that began as `start`, over `duration` seconds of game time, for
  // its owner to run: `write` gets the first value at once, and one more at the end of each frame.
  // Progress 1 is never written; at the end comes `start` again, unless IsInfinity. A duration of
  // 0 or less, or none at all, ends at once.
  velto::Task Play(float duration, velto::Color start, velto::Callback<void(velto::Color)> write);
  velto::Task Play(float duration, float start, velto::Callback<void(float)> write);
  velto::Task Play(float duration, velto::Vector3 start,
                   velto::Callback<void(velto::Vector3)> write);

  // The value, at a progress in 0..1, of a setting that began as `start`.
  velto::Color ValueAt(velto::Color start, float progress) const;
  float ValueAt(float start, float progress) const;
  velto::Vector3 ValueAt(velto::Vector3 start, float progress) const;

  bool IsControlPartly = false;  // a curve for each channel, in place of one factor
  velto::AnimationCurve NoPartlyColorCuve;
  velto::AnimationCurve RCuve;
  velto::AnimationCurve GCuve;
  velto::AnimationCurve BCuve;
  bool IsLerp = false;  // a rotation moves to Vec, in place of jumping there
  velto::Vector3 Vec{0};
  bool IsInfinity = false;  // the last value stays

 private:
  template <class Value>
  velto::Task Run(float duration, Value start, velto::Callback<void(Value)> write);
};

class RenderSettingsModifier final : public RenderSettingsModifierObject {};
