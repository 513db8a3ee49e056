#pragma once

#include <vector>

#include "velto/graphics/Texture.h"

namespace velto {

// One baked lightmap of a scene.
class LightmapData : public Shared {
 public:
  static void Describe(Class<LightmapData>& c);

  Ref<Texture> lightmapColor;
};

// The lightmaps of the scene: stored with it, under "lightmaps", and none in a scene without.
class LightmapSettings {
 public:
  static void Describe(Class<LightmapSettings>& c);

  static std::vector<Ref<LightmapData>>& GetLightmaps() { return lightmaps_; }
  static void SetLightmaps(std::vector<Ref<LightmapData>> lightmaps);
  // The colour texture of the first lightmap; null without one.
  static Texture* GetFirstColor();

 private:
  friend class GraphicsModule;

  static inline std::vector<Ref<LightmapData>> lightmaps_;
};

}  // namespace velto
