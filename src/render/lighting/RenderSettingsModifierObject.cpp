#include "render/lighting/RenderSettingsModifierObject.h"

#include "velto/core/Class.h"

using namespace velto;

void RenderSettingsModifierObject::Describe(Class<RenderSettingsModifierObject>& c) {
  using Self = RenderSettingsModifierObject;
  c.Base<DataAsset>()
      .Field("IsControlPartly", &Self::IsControlPartly, Stored)
      .Field("NoPartlyColorCuve", &Self::NoPartlyColorCuve, Stored)
      .Field("RCuve", &Self::RCuve, Stored)
      .Field("GCuve", &Self::GCuve, Stored)
      .Field("BCuve", &Self::BCuve, Stored)
      .Field("IsLerp", &Self::IsLerp, Stored)
      .Field("Vec", &Self::Vec, Stored)
      .Field("IsInfinity", &Self::IsInfinity, Stored);
}

Color RenderSettingsModifierObject::ValueAt(Color start, float progress) const {
  if (!IsControlPartly) return start * NoPartlyColorCuve.Evaluate(progress);
  return {RCuve.Evaluate(progress), GCuve.Evaluate(progress), BCuve.Evaluate(progress), start.a};
}

float RenderSettingsModifierObject::ValueAt(float start, float progress) const {
  return start * NoPartlyColorCuve.Evaluate(progress);
}

Vector3 RenderSettingsModifierObject::ValueAt(Vector3 start, float progress) const {
  return IsLerp ? start + (Vec - start) * progress : Vec;
}
