#pragma once

#include "velto/assets/Asset.h"
#include "velto/core/AnimationCurve.h"

// How a fighter moves during a clip; carried by the clip's forward and backward events.
class MoveCurveObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<MoveCurveObject>& c);

  float endTime = 0;
  velto::AnimationCurve curve;
};

class MoveCurve final : public MoveCurveObject {};
