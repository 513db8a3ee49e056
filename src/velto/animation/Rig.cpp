/*
 * Samples clips into flat arrays of vectors, mixes those by share and weight, and writes the
 * outcome to transforms and blend shapes. Binding a clip gives each property it moves a slot, the
 * same index in every pose array and in isRotation_. Mix builds one clip's pose in clip_ and folds
 * it into layer_, EndLayer folds layer_ into pose_, and Apply writes the result out. Until a layer
 * has ended, rest_ stands in for the pose below.
 */
#include "velto/animation/Rig.h"

#include <algorithm>

#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// A missing renderer or mesh gives -1, like a shape that is not there.
int FindShape(const SkinnedMeshRenderer* renderer, std::string_view name) {
  const Mesh* mesh = renderer ? renderer->GetSharedMesh() : nullptr;
  return mesh ? mesh->FindBlendShape(name) : -1;
}

}  // namespace

// An object's own lookup comes before its children's, depth first. For "Hips/Spine" under a child
// "Model" of the root, the root finds nothing and Model then does.
Transform* FindAnimatedObject(Transform& root, std::string_view path) {
  if (path.empty()) return &root;
  if (Transform* found = root.Find(path)) return found;
  for (SceneObject* child : root.GetSceneObject().GetChildren()) {
    if (Transform* found = FindAnimatedObject(child->GetTransform(), path)) return found;
  }
  return nullptr;
}

void Rig::Begin() {
  hasLayers_ = false;
  layerIsEmpty_ = true;
}

void Rig::Mix(const AnimationClip* clip, float time, float share, bool holdRoot) {
  const BoundClip* bound = clip && clip->GetKeys() ? &Bind(clip->GetKeys()) : nullptr;
  // Starting from the layers below leaves their values in each slot that this clip does not move.
  clip_ = GetPose();
  if (bound) Sample(*bound, time, clip_);
  if (bound && holdRoot) HoldRoot(*clip, *bound, clip_);

  // Shares are applied in turn: 1, then 0.5, then 0.2 leaves the three clips with 0.4, 0.4 and 0.2
  // of the layer. At 1 the earlier ones vanish, so a swap is enough; what lands in clip_ is
  // overwritten by the next Mix.
  if (share >= 1) {
    std::swap(layer_, clip_);
  } else {
    if (layerIsEmpty_) layer_ = GetPose();
    Blend(layer_, clip_, share);
  }
  layerIsEmpty_ = false;
}

void Rig::EndLayer(float weight) {
  // A layer into which nothing was mixed changes nothing. The exchange also marks the next layer
  // as empty.
  if (std::exchange(layerIsEmpty_, true)) return;
  if (weight >= 1) {
    std::swap(pose_, layer_);
  } else {
    // Here pose_ may still hold the result from before Begin, so the first layer has to blend over
    // the rest values.
    if (!hasLayers_) pose_ = rest_;
    Blend(pose_, layer_, weight);
  }
  hasLayers_ = true;
}

// With no layer ended since Begin, this writes the rest values back. Objects that are gone are
// skipped, and a part without a slot gets its present value again.
void Rig::Apply() const {
  const Pose& pose = GetPose();
  for (const Bone& bone : bones_) {
    Transform* transform = bone.transform.Get();
    if (!transform) continue;
    transform->SetLocalPose(
        bone.position == kNoSlot ? transform->GetLocalPosition() : Vector3(pose[bone.position]),
        bone.rotation == kNoSlot ? transform->GetLocalRotation() : ToRotation(pose[bone.rotation]),
        bone.scale == kNoSlot ? transform->GetLocalScale() : Vector3(pose[bone.scale]));
  }
  for (const Shape& shape : shapes_) {
    // Looked up by name on each call, so the index fits the mesh that the renderer has now.
    const int index = FindShape(shape.renderer.Get(), shape.name);
    if (index >= 0) shape.renderer->SetBlendShapeWeight(index, pose[shape.slot].x);
  }
}

// Paths are resolved once per set of keys and the binding is kept. The reference holds only until
// the next call, which may erase or move the entries of clips_.
const Rig::BoundClip& Rig::Bind(const std::shared_ptr<const ClipKeys>& keys) {
  for (const BoundClip& clip : clips_) {
    if (clip.keys == keys) return clip;
  }
  // A count of 1 means that this rig alone still holds the keys, so no clip can ask for them
  // again.
  std::erase_if(clips_, [](const BoundClip& clip) { return clip.keys.use_count() == 1; });

  BoundClip clip{keys};
  for (const KeyTrack& track : keys->GetTracks()) {
    Transform* target = root_ ? FindAnimatedObject(*root_, track.GetPath()) : nullptr;
    if (!target) continue;
    const Slot slot = track.GetProperty() == TrackProperty::BlendShape
                          ? BindToShape(*target, track.GetBlendShape())
                          : BindToBone(*target, track.GetProperty());
    if (slot != kNoSlot) clip.Add(track, slot);
  }
  return clips_.emplace_back(std::move(clip));
}

void Rig::BoundClip::Add(const KeyTrack& track, Slot slot) {
  tracks.push_back({&track, slot});
  // Comparing addresses is enough, because KeyTrack shares its times with a neighbour when they
  // are equal. Only the last group is tried.
  if (groups.empty() || &groups.back().first->GetTimes() != &track.GetTimes()) {
    groups.push_back({&track});
  }
  TrackGroup& group = groups.back();
  const Vector4* values = track.GetStraightValues();
  // These pointers lead into the clip's keys, which BoundClip::keys keeps alive.
  if (!values) return group.others.push_back({&track, slot});
  const bool isRotation = track.GetProperty() == TrackProperty::Rotation;
  (isRotation ? group.rotations : group.vectors).push_back({values, slot});
}

Rig::Slot Rig::BindToBone(Transform& transform, TrackProperty property) {
  const auto found = std::find_if(bones_.begin(), bones_.end(),
                                  [&](const Bone& bone) { return bone.transform == &transform; });
  Bone& bone = found != bones_.end() ? *found : bones_.emplace_back(Bone{&transform});
  // The first claim records the object's present value as its rest value; later clips get the same
  // slot and leave that value alone.
  const auto claim = [&](Slot& slot, Vector4 rest, bool isRotation) {
    if (slot == kNoSlot) slot = AddSlot(rest, isRotation);
    return slot;
  };
  switch (property) {
    case TrackProperty::Position:
      return claim(bone.position, {transform.GetLocalPosition(), 0}, false);
    case TrackProperty::Scale:
      return claim(bone.scale, {transform.GetLocalScale(), 0}, false);
    // Rotation and Euler angles share one slot, as both are sampled as rotations.
    default:
      return claim(bone.rotation, ToVector(transform.GetLocalRotation()), true);
  }
}

Rig::Slot Rig::BindToShape(Transform& transform, const std::string& name) {
  SkinnedMeshRenderer* renderer = transform.GetComponent<SkinnedMeshRenderer>();
  const int index = FindShape(renderer, name);
  if (index < 0) return kNoSlot;
  for (const Shape& shape : shapes_) {
    if (shape.renderer == renderer && shape.name == name) return shape.slot;
  }
  const Slot slot = AddSlot({renderer->GetBlendShapeWeight(index), 0, 0, 0}, false);
  shapes_.push_back({renderer, name, slot});
  return slot;
}

// A slot may be added in the middle of a pose, so all of them grow together.
Rig::Slot Rig::AddSlot(Vector4 rest, bool isRotation) {
  for (Pose* pose : {&rest_, &pose_, &layer_, &clip_}) pose->push_back(rest);
  isRotation_.push_back(isRotation);
  return static_cast<Slot>(rest_.size() - 1);
}

void Rig::Sample(const BoundClip& clip, float time, Pose& pose) const {
  for (const TrackGroup& group : clip.groups) {
    const KeySpan span = group.first->Locate(time);
    const auto [from, to, fraction] = span;
    for (const auto [values, slot] : group.vectors) {
      pose[slot] = LerpUnclamped(values[from], values[to], fraction);
    }
    for (const auto [values, slot] : group.rotations) {
      // Tracks get here only if neighbouring keys are close in angle, so a line brought to unit
      // length is good enough.
      pose[slot] = ToUnitLength(LerpUnclamped(values[from], values[to], fraction));
    }
    for (const auto [track, slot] : group.others) pose[slot] = track->Sample(span);
  }
}

// Takes away what the root has moved since the clip's start, on the chosen axes. With axes (1, 0,
// 1), a start of (0, 1, 0) and a sample of (3, 2, 5), the slot becomes (0, 2, 0). It must follow
// Sample, whose result it corrects.
void Rig::HoldRoot(const AnimationClip& clip, const BoundClip& bound, Pose& pose) const {
  if (!clip.GetRootMotionPath()) return;
  const KeyTrack* root = bound.keys->FindPositionTrack(*clip.GetRootMotionPath());
  for (const auto& [track, slot] : bound.tracks) {
    if (track != root) continue;
    pose[slot] -= (pose[slot] - root->Sample(0.0f)) * Vector4(clip.GetRootMotionAxes(), 0);
  }
}

void Rig::Blend(Pose& into, const Pose& other, float share) const {
  for (std::size_t i = 0; i < into.size(); ++i) {
    // Equal values need no mixing, and skipping them also keeps their exact bits, which bringing a
    // rotation to unit length again could change.
    if (into[i] == other[i]) continue;
    into[i] = isRotation_[i] ? BlendRotations(into[i], other[i], share)
                             : LerpUnclamped(into[i], other[i], share);
  }
}

}  // namespace velto
