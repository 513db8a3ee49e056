#pragma once

#include <string>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/Vector.h"
#include "velto/graphics/Texture.h"

// Where one renderer's part of the custom lightmap lies: x, y are the texture scale and z, w the
// offset. `instanceID` is the name of the renderer's scene object.
struct LightMapValue {
  static void Describe(velto::Class<LightMapValue>& c);

  velto::Vector4 lightMapUVOffSet{1, 1, 0, 0};
  std::string instanceID;
};

// The renderers of a level that LightMapManager gives the custom lightmap, and their regions.
class LightMapConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<LightMapConfigObject>& c);

  std::string SceneName;
  velto::Ref<velto::Texture> FarLightMaps;
  std::vector<LightMapValue> lightMapValue;
};

class LightMapConfig final : public LightMapConfigObject {};
