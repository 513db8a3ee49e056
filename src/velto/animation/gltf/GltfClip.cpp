/*
 * Turns one glTF animation into a clip, with a track for each animated node property and for each
 * blend shape. ReadGltfClip resolves a channel's node and sampler, reads the keys through the
 * GltfFile, which checks and charges them, and mirrors them along x. Weight channels go through
 * AddShapeTracks, which splits them by shape.
 */
#include "velto/animation/gltf/GltfClip.h"

#include "velto/animation/gltf/GltfMesh.h"

namespace velto {
namespace {

TrackInterpolation InterpolationOf(const tinygltf::AnimationSampler& sampler) {
  if (sampler.interpolation == "STEP") return TrackInterpolation::Step;
  if (sampler.interpolation == "CUBICSPLINE") return TrackInterpolation::Cubic;
  return TrackInterpolation::Linear;
}

// Multiplies the numbers by the factors in turn.
std::vector<float> Scaled(std::vector<float> numbers, std::initializer_list<float> factors) {
  // The factors repeat for each key: {-1, 1, 1} turns 2, 3, 4, 5, 6, 7 into -2, 3, 4, -5, 6, 7.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    numbers[i] *= factors.begin()[i % factors.size()];
  return numbers;
}

// The file has the weights of all shapes side by side, and a clip has a track for each.
void AddShapeTracks(GltfFile& file, const tinygltf::Node& node, int output, AnimationTrack track,
                    std::vector<AnimationTrack>& tracks) {
  const auto names = GetBlendShapeNames(GltfFile::At(file.GetModel().meshes, node.mesh, "mesh"));
  const std::vector<float> weights = file.ReadFloats(output, 1);
  track.property = TrackProperty::BlendShape;
  for (std::size_t shape = 0; shape < names.size(); ++shape) {
    // Each shape repeats the path and all key times, so many shapes can take far more memory than
    // the file itself.
    file.Charge(sizeof track + track.path.size() + track.times.size() * sizeof(float));
    AnimationTrack& added = tracks.emplace_back(track);
    added.blendShape = names[shape];
    // With two shapes, the second takes the weights at 1, 3, 5 and so on.
    for (std::size_t i = shape; i < weights.size(); i += names.size()) {
      added.values.push_back(weights[i] * kFullShapeWeight);
    }
  }
}

}  // namespace

Ref<AnimationClip> ReadGltfClip(GltfFile& file, const tinygltf::Animation& animation,
                                const std::vector<std::string>& paths) {
  std::vector<AnimationTrack> tracks;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    if (channel.target_node == -1) continue;
    const std::string& path = GltfFile::At(paths, channel.target_node, "node");
    if (path.empty()) continue;
    const auto& sampler = GltfFile::At(animation.samplers, channel.sampler, "animation sampler");
    file.Charge(path.size());
    AnimationTrack track{.path = path,
                         .interpolation = InterpolationOf(sampler),
                         .times = file.ReadFloats(sampler.input, 1)};

    if (channel.target_path == "translation") {
      // Cubic samplers store tangents beside each value in the same width, so the factors stay
      // aligned and mirror those too.
      track.values = Scaled(file.ReadFloats(sampler.output, 3), {-1, 1, 1});
    } else if (channel.target_path == "rotation") {
      track.property = TrackProperty::Rotation;
      // Mirroring along x keeps a quaternion's x and w and negates its y and z.
      track.values = Scaled(file.ReadFloats(sampler.output, 4), {1, -1, -1, 1});
    } else if (channel.target_path == "scale") {
      track.property = TrackProperty::Scale;
      track.values = file.ReadFloats(sampler.output, 3);
    } else if (channel.target_path == "weights") {
      AddShapeTracks(file, file.GetModel().nodes[channel.target_node], sampler.output, track,
                     tracks);
    }
    // Still empty for weights, whose tracks have been added already, and for a target path that is
    // not handled above.
    if (!track.values.empty()) tracks.push_back(std::move(track));
  }

  const Ref<AnimationClip> clip = Make<AnimationClip>();
  clip->SetTracks(tracks);
  return clip;
}

}  // namespace velto
