#pragma once

#include <string>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/AnimationCurve.h"
#include "velto/core/Color.h"

// A passing change of a character's materials: values set once, and values scaled by a curve.
class MaterialModifierObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<MaterialModifierObject>& c);

  struct MatBase : velto::Shared {
    static void Describe(velto::Class<MatBase>& c);
    std::string PropertyName;
  };
  struct MatSingle : MatBase {
    static void Describe(velto::Class<MatSingle>& c);
    float ParamFloat = 0;
  };
  struct MatColor : MatBase {
    static void Describe(velto::Class<MatColor>& c);
    velto::Color ParamColor{0, 0, 0, 0};
  };
  struct MatVec : MatBase {
    static void Describe(velto::Class<MatVec>& c);
    velto::Vector4 ParamVec{0, 0, 0, 0};
  };

  std::vector<velto::Ref<MatSingle>> ConstSingleList;
  std::vector<velto::Ref<MatColor>> ConstColorList;
  std::vector<velto::Ref<MatVec>> ConstVecList;
  std::vector<velto::Ref<MatSingle>> CurveSingleList;
  std::vector<velto::Ref<MatColor>> CurveColorList;
  std::vector<velto::Ref<MatVec>> CurveVecList;
  velto::AnimationCurve Curve;  // over the seconds since the start
  float ExitTime = -1;          // negative is endless, and 0 never starts
};

class MaterialModifier final : public MaterialModifierObject {};
