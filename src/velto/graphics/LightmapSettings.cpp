/*
 * Keeps the scene's lightmaps in one static list, open to scripts as a property. GraphicsModule
 * registers that same list as a scene setting and empties it when it goes.
 */
#include "velto/graphics/LightmapSettings.h"

namespace velto {

void LightmapData::Describe(Class<LightmapData>& c) {
  c.Doc("One baked lightmap of a scene.")
      .Constructor<>()
      .Field("lightmapColor", &LightmapData::lightmapColor);
}

void LightmapSettings::Describe(Class<LightmapSettings>& c) {
  c.Doc("The scene's lightmaps, stored with it under \"lightmaps\".")
      .StaticProperty("lightmaps", &GetLightmaps, &SetLightmaps);
}

void LightmapSettings::SetLightmaps(std::vector<Ref<LightmapData>> lightmaps) {
  lightmaps_ = std::move(lightmaps);
}

Texture* LightmapSettings::GetFirstColor() {
  // An entry may itself be null, which counts as no lightmap.
  return lightmaps_.empty() || !lightmaps_[0] ? nullptr : lightmaps_[0]->lightmapColor.Get();
}

}  // namespace velto
