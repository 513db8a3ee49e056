#pragma once

#include <string>
#include <vector>

#include "velto/animation/AnimationClip.h"
#include "velto/animation/gltf/GltfFile.h"

namespace velto {

// `paths` has each node's path from the model's root; it is empty for one that is not in the model.
Ref<AnimationClip> ReadGltfClip(GltfFile& file, const tinygltf::Animation& animation,
                                const std::vector<std::string>& paths);

}  // namespace velto
