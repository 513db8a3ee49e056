#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "velto/animation/AnimationClip.h"
#include "velto/animation/ClipKeys.h"
#include "velto/scene/Transform.h"

namespace velto {

class SkinnedMeshRenderer;

// The object that a track's path leads to from `root` or else from the first of its descendants
// from which it leads anywhere, so that a model may hang at any depth. Null when there is none.
Transform* FindAnimatedObject(Transform& root, std::string_view path);

// Ties clips to the objects below one root, and mixes them into a pose. A property belongs to the
// rig from the first time that a clip moves it; where no clip does, it has the value it had then.
class Rig {
 public:
  explicit Rig(Transform& root) : root_(&root) {}

  // A pose is made in layers: Begin, then Mix for each clip of a layer and EndLayer, then Apply.
  void Begin();
  // The clip takes this share of the layer from those mixed into it before. Without a clip, the
  // share goes to the layers below. `holdRoot` leaves out the clip's root motion.
  void Mix(const AnimationClip* clip, float time, float share, bool holdRoot = false);
  void EndLayer(float weight);
  void Apply() const;

 private:
  using Pose = std::vector<Vector4>;
  using Slot = std::uint32_t;  // an index into a pose

  static constexpr Slot kNoSlot = ~Slot{0};

  struct Bone {
    Handle<Transform> transform;
    Slot position = kNoSlot;
    Slot rotation = kNoSlot;
    Slot scale = kNoSlot;
  };

  struct Shape {
    Handle<SkinnedMeshRenderer> renderer;
    std::string name;
    Slot slot;
  };

  struct BoundTrack {
    const KeyTrack* track;
    Slot slot;
  };

  struct StraightTrack {
    const Vector4* values;
    Slot slot;
  };

  // Tracks that share their times, sorted by how little it takes to sample them.
  struct TrackGroup {
    const KeyTrack* first;
    std::vector<StraightTrack> vectors;
    std::vector<StraightTrack> rotations;
    std::vector<BoundTrack> others;
  };

  struct BoundClip {
    void Add(const KeyTrack& track, Slot slot);

    std::shared_ptr<const ClipKeys> keys;
    std::vector<BoundTrack> tracks;
    std::vector<TrackGroup> groups;
  };

  const BoundClip& Bind(const std::shared_ptr<const ClipKeys>& keys);
  Slot BindToBone(Transform& transform, TrackProperty property);
  Slot BindToShape(Transform& transform, const std::string& name);
  Slot AddSlot(Vector4 rest, bool isRotation);
  const Pose& GetPose() const { return hasLayers_ ? pose_ : rest_; }
  void Sample(const BoundClip& clip, float time, Pose& pose) const;
  void HoldRoot(const AnimationClip& clip, const BoundClip& bound, Pose& pose) const;
  void Blend(Pose& into, const Pose& other, float share) const;

  Handle<Transform> root_;
  std::vector<Bone> bones_;
  std::vector<Shape> shapes_;
  std::vector<BoundClip> clips_;
  std::vector<std::uint8_t> isRotation_;
  Pose rest_;
  Pose pose_;  // of the layers that have ended
  Pose layer_;
  Pose clip_;
  bool hasLayers_ = false;
  bool layerIsEmpty_ = true;
};

}  // namespace velto
