/*
 * Times one animation step of a 60-bone skeleton, through the Animator and through a hand-written
 * loop that samples the same kind of tracks into an array. MakeTracks feeds both, and its layout
 * of values is what SampleKeys relies on when it indexes them.
 */
#include <algorithm>

#include "Bench.h"
#include "velto/animation/Animator.h"
#include "velto/core/Random.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr int kBones = 60;
constexpr int kBonesInLimb = 6;
constexpr int kKeys = 61;
constexpr float kLength = 2;
constexpr float kStep = 0.033f;

std::string NameOfBone(int bone) { return "Bone" + std::to_string(bone); }

// A position, a rotation and a scale for each bone, as exporters bake them.
std::vector<AnimationTrack> MakeTracks() {
  Random random;
  std::vector<AnimationTrack> tracks;
  for (int bone = 0; bone < kBones; ++bone) {
    using enum TrackProperty;
    for (const TrackProperty property : {Position, Rotation, Scale}) {
      AnimationTrack& track = tracks.emplace_back(AnimationTrack{NameOfBone(bone), property});
      for (int key = 0; key < kKeys; ++key) {
        const Vector3 value = random.InsideUnitSphere() * 0.05f;
        // 61 keys spread evenly over 2 seconds, both ends included: key 30 is at 2 * 30 / 60 = 1
        // s.
        track.times.push_back(kLength * static_cast<float>(key) / (kKeys - 1));
        // Values lie flat, three floats a key for positions and scales and four for rotations.
        // SampleKeys uses the same strides of 3 and 4.
        track.values.insert(track.values.end(), {value.x, value.y, value.z});
        if (property == Rotation) track.values.push_back(1);
      }
    }
  }
  return tracks;
}

void StepAnimator(benchmark::State& state) {
  FrameLoop loop;
  SceneObject& root = SceneObject::Create("Fighter");
  Transform* parent = nullptr;
  for (int bone = 0; bone < kBones; ++bone) {
    // Every sixth bone starts a new limb at the root, and the others hang from the bone before.
    // Bones 0 to 5 form one chain and bone 6 begins the next, ten in all.
    if (bone % kBonesInLimb == 0) parent = &root.GetTransform();
    // Objects and tracks get their names from the same function, so that they match.
    parent = &SceneObject::Create(NameOfBone(bone), parent).GetTransform();
  }
  const Ref<AnimationClip> clip = Make<AnimationClip>();
  clip->SetTracks(MakeTracks());
  clip->SetWrapMode(WrapMode::Loop);
  const Ref<AnimatorController> controller = Make<AnimatorController>();
  controller->SetGraph({.layers = {{.states = {{.name = "idle", .clip = clip}}}}});
  Animator& animator = root.AddComponent<Animator>();
  animator.SetController(controller.Get());
  // Three untimed updates come before the allocation counter is made.
  for (int warm = 0; warm < 3; ++warm) animator.Update(kStep);

  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) animator.Update(kStep);
}

// It knows that all tracks have the same times, and searches them once.
void SampleKeys(benchmark::State& state) {
  const std::vector<AnimationTrack> tracks = MakeTracks();
  const std::vector<float>& times = tracks[0].times;
  std::vector<Vector4> pose(tracks.size());
  float time = 0;
  for (auto _ : state) {
    // Wrapping one step short of the clip's end keeps the time from passing the last key, so key +
    // 1 below exists.
    time = Repeat(time + kStep, kLength - kStep);
    // upper_bound finds the first key later than the time, and one back is the key at or before
    // it. At 0.05 s that is key 1, and t comes out as 0.5.
    const std::size_t key = std::upper_bound(times.begin(), times.end(), time) - times.begin() - 1;
    const float t = (time - times[key]) / (times[key + 1] - times[key]);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      if (tracks[i].property == TrackProperty::Rotation) {
        const float* v = &tracks[i].values[key * 4];
        const Vector4 from(v[0], v[1], v[2], v[3]);
        const Vector4 to(v[4], v[5], v[6], v[7]);
        // A quaternion and its negative are the same rotation, so the target is flipped to take
        // the shorter way. Blending shortens the result, hence the normalizing.
        pose[i] = Normalized(LerpUnclamped(from, Dot(from, to) < 0 ? -to : to, t));
      } else {
        const float* v = &tracks[i].values[key * 3];
        pose[i] = {LerpUnclamped(Vector3(v[0], v[1], v[2]), Vector3(v[3], v[4], v[5]), t), 0};
      }
    }
    // Together these two make the compiler write the whole pose in every pass.
    benchmark::DoNotOptimize(pose.data());
    benchmark::ClobberMemory();
  }
}

const bench::Comparison kStepAndPose("animation/step and pose 60 bones", StepAnimator, SampleKeys,
                                     2);

}  // namespace
}  // namespace velto
