/*
 * Ties each field name of the lightmap asset and its entries to a member for the engine's class
 * description, keeping the members' own spelling, capitals included.
 */
#include "render/lighting/LightMapConfigObject.h"

using namespace velto;

void LightMapValue::Describe(Class<LightMapValue>& c) {
  c.Field("lightMapUVOffSet", &LightMapValue::lightMapUVOffSet)
      .Field("instanceID", &LightMapValue::instanceID);
}

void LightMapConfigObject::Describe(Class<LightMapConfigObject>& c) {
  using Self = LightMapConfigObject;
  c.Base<DataAsset>()
      .Field("SceneName", &Self::SceneName, Stored)
      .Field("FarLightMaps", &Self::FarLightMaps, Stored)
      .Field("lightMapValue", &Self::lightMapValue, Stored);
}
