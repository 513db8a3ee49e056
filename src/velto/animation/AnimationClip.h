#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velto/animation/AnimationEvent.h"
#include "velto/animation/AnimationTrack.h"
#include "velto/assets/Asset.h"

namespace velto {

class ClipKeys;

// Something that an animator's state can play.
class Motion : public Asset {
 public:
  static void Describe(Class<Motion>& c);

  virtual float GetLength() const = 0;
  virtual bool IsLooping() const = 0;
};

// Keys that move objects, and events along them. A written clip can borrow the keys of a model's
// clip, its `source`, to give them events.
class AnimationClip : public Motion {
 public:
  static void Describe(Class<AnimationClip>& c);

  // In seconds: as set, or else up to the last key, or else up to the last event.
  float GetLength() const override;
  void SetLength(std::optional<float> seconds);

  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool IsLooping() const override;

  // In the order of their times. These are the clip's own: copy one before handing it out.
  const std::vector<Ref<AnimationEvent>>& GetEvents() const { return events_; }
  void SetEvents(const std::vector<Ref<AnimationEvent>>& events);
  void AddEvent(const AnimationEvent& event);

  // Raises an Error for a track whose keys do not add up.
  void SetTracks(const std::vector<AnimationTrack>& tracks);
  // Null when it moves nothing.
  const std::shared_ptr<const ClipKeys>& GetKeys() const { return keys_; }

  // The path of the bone whose travel along these axes moves the animator's object instead.
  const std::optional<std::string>& GetRootMotionPath() const { return rootMotion_; }
  void SetRootMotionPath(std::optional<std::string> path) { rootMotion_ = std::move(path); }
  Vector3 GetRootMotionAxes() const { return rootMotionAxes_; }

  // Poses the object as the clip has it at that time, without events.
  void Sample(SceneObject& target, float seconds) const;

  Ref<Object> Clone() const override;
  void OnEnabled() override;

 private:
  std::vector<Ref<AnimationEvent>> CopyEvents() const;

  Ref<AnimationClip> source_;
  std::vector<AnimationTrack> tracks_;
  std::shared_ptr<const ClipKeys> keys_;
  std::vector<Ref<AnimationEvent>> events_;
  std::optional<float> length_;
  WrapMode wrapMode_ = WrapMode::Default;
  std::optional<std::string> rootMotion_;
  Vector3 rootMotionAxes_{1, 0, 1};
};

}  // namespace velto
