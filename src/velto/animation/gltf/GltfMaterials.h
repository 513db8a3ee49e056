#pragma once

#include <map>

#include "velto/animation/gltf/GltfFile.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Texture2D.h"

namespace velto {

// Makes each of a file's materials once, from its base colour, its texture and its transparency.
class GltfMaterials {
 public:
  GltfMaterials(GltfFile& file, ImportContext& context) : file_(file), context_(context) {}

  // -1 gives the default material.
  Ref<Material> Get(int index);

 private:
  Ref<Material> Read(const tinygltf::Material& source);
  Texture2D* GetTexture(int index);

  GltfFile& file_;
  ImportContext& context_;
  std::map<int, Ref<Material>> materials_;
  std::map<int, Ref<Texture2D>> textures_;
  UniqueNames materialNames_;
  UniqueNames textureNames_;
};

}  // namespace velto
