/*
 * Describes the lighting presets and copies one into another.
 */
#include "render/lighting/RenderSettingsConfigObject.h"

using namespace velto;

void RenderSettingsConfigObject::Describe(Class<RenderSettingsConfigObject>& c) {
  AddFields(c.Base<DataAsset>().Constructor<>());
}

void RenderSettingsConfigObject::Clone(const RenderSettingsConfigObject& toClone) {
  // Works on a copy that is given this preset's own two base colours, so the whole-set assignment
  // below leaves them unchanged.
  LightingSettings taken = toClone;
  taken.AdjustmentScaleBase = AdjustmentScaleBase;
  taken.AdjustmentOffsetBase = AdjustmentOffsetBase;
  LightingSettings::operator=(taken);
}

void RenderSettingsConfig::Describe(Class<RenderSettingsConfig>& c) {
  c.Base<RenderSettingsConfigObject>().Constructor<>();
}
