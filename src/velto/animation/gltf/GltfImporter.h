#pragma once

namespace velto {

// Lets .gltf and .glb files load as templates, with their clips, meshes, materials and textures as
// sub-assets.
void AddGltfImporter();

}  // namespace velto
