#pragma once

#include "velto/assets/Asset.h"
#include "velto/core/AnimationCurve.h"
#include "velto/core/Color.h"

// How a lighting event changes one setting over its duration.
class RenderSettingsModifierObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<RenderSettingsModifierObject>& c);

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
};

class RenderSettingsModifier final : public RenderSettingsModifierObject {};
