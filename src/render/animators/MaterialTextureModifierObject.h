#pragma once

#include <string>
#include <vector>

#include "velto/graphics/Texture.h"

// Textures that a clip event puts on a fighter's opaque materials for good.
class MaterialTextureModifierObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<MaterialTextureModifierObject>& c);

  struct TextureProperty {
    static void Describe(velto::Class<TextureProperty>& c);

    std::string Name;
    velto::Ref<velto::Texture> ReplaceTexture;
  };

  std::vector<TextureProperty> TextureMods;
};

class MaterialTextureModifier final : public MaterialTextureModifierObject {};
