#pragma once

#include <string>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/AnimationCurve.h"

// One curve of the table, with the key that scripts know it by.
class AnimationCurveData : public velto::Shared {
 public:
  static void Describe(velto::Class<AnimationCurveData>& c);

  int key = 0;
  std::string desc;
  velto::AnimationCurve curve;
};

// A table of curves for the scripts.
class CurvesDatabaseObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<CurvesDatabaseObject>& c);

  static velto::Ref<CurvesDatabaseObject> Instance;  // the table in use, as the scripts set it

  std::vector<velto::Ref<AnimationCurveData>> curves;
};

class CurvesDatabase final : public CurvesDatabaseObject {
 public:
  static void Describe(velto::Class<CurvesDatabase>& c);
};
