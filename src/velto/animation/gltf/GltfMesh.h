#pragma once

#include <string>
#include <vector>

#include "velto/animation/gltf/GltfFile.h"
#include "velto/graphics/Mesh.h"

namespace velto {

// A glTF mesh as one Mesh, with a sub-mesh for each primitive that is more than points.
struct GltfMesh {
  // `skin` is null for a mesh that no bones bend.
  static GltfMesh Read(GltfFile& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

  Ref<Mesh> mesh;
  std::vector<int> materials;  // the file's, for each sub-mesh; -1 for none
};

std::vector<std::string> GetBlendShapeNames(const tinygltf::Mesh& mesh);

}  // namespace velto
