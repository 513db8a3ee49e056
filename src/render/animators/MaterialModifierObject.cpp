/*
 * Registers the fields of the modifier asset and of its entry types under fixed names. Each entry
 * type takes PropertyName from MatBase and adds one value of its own, a float, a colour or a
 * vector. The constant and the curve lists hold the same entry types, so only the list decides how
 * a value is played.
 */
#include "render/animators/MaterialModifierObject.h"

using namespace velto;

// The registered names are plain strings, so renaming a member leaves its string unchanged.
void MaterialModifierObject::MatBase::Describe(Class<MatBase>& c) {
  c.Field("PropertyName", &MatBase::PropertyName);
}

void MaterialModifierObject::MatSingle::Describe(Class<MatSingle>& c) {
  c.Base<MatBase>().Field("ParamFloat", &MatSingle::ParamFloat);
}

void MaterialModifierObject::MatColor::Describe(Class<MatColor>& c) {
  c.Base<MatBase>().Field("ParamColor", &MatColor::ParamColor);
}

void MaterialModifierObject::MatVec::Describe(Class<MatVec>& c) {
  c.Base<MatBase>().Field("ParamVec", &MatVec::ParamVec);
}

void MaterialModifierObject::Describe(Class<MaterialModifierObject>& c) {
  using Self = MaterialModifierObject;
  c.Base<DataAsset>()
      .Field("ConstSingleList", &Self::ConstSingleList)
      .Field("ConstColorList", &Self::ConstColorList)
      .Field("ConstVecList", &Self::ConstVecList)
      .Field("CurveSingleList", &Self::CurveSingleList)
      .Field("CurveColorList", &Self::CurveColorList)
      .Field("CurveVecList", &Self::CurveVecList)
      .Field("Curve", &Self::Curve)
      .Field("ExitTime", &Self::ExitTime);
}
