/*
 * Holds a clip's keys and its events, and poses an object from the keys at a given time. The keys
 * come from SetTracks, or on enabling from the stored tracks or another clip. Events are copied on
 * the way in and out and kept sorted by time, which GetLength and AddEvent rely on.
 */
#include "velto/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "velto/animation/ClipClock.h"
#include "velto/animation/Rig.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// A clip that held a fired record's own clip would keep itself alive.
Ref<AnimationEvent> CopyForClip(const AnimationEvent& event) {
  Require(std::isfinite(event.time), "the time of the event {0} is not finite", event.functionName);
  const Ref<AnimationEvent> copy = Make<AnimationEvent>(event);
  copy->clip = nullptr;
  copy->stateInfo = {};
  return copy;
}

bool IsEarlier(const Ref<AnimationEvent>& a, const Ref<AnimationEvent>& b) {
  return a->time < b->time;
}

}  // namespace

void Motion::Describe(Class<Motion>& c) {
  c.Base<Asset>()
      .Doc("Something that an animator's state can play.")
      .Property("isLooping", &Motion::IsLooping);
}

void AnimationClip::Describe(Class<AnimationClip>& c) {
  using Self = AnimationClip;
  c.Base<Motion>()
      .Doc("Keys that move objects, and events along them.")
      .Constructor<>()
      .Field("source", &Self::source_, Stored)
      .Field("tracks", &Self::tracks_, Stored)
      .Property(
          "duration", [](const Self& clip) { return clip.length_; }, &Self::SetLength, Stored)
      .Property("length", &Self::GetLength, [](Self& clip, float s) { clip.SetLength(s); })
      .Field("wrapMode", &Self::wrapMode_)
      .Field("rootMotion", &Self::rootMotion_, Stored)
      .Field("rootMotionAxes", &Self::rootMotionAxes_, Stored)
      .Property("events", &Self::CopyEvents, &Self::SetEvents, Stored | Script)
      .Doc("Copies, in the order of their times: assign the list to change them.")
      .Method("AddEvent(event)", &Self::AddEvent)
      .Method("Sample(target, seconds)", &Self::Sample);
}

float AnimationClip::GetLength() const {
  if (length_) return *length_;
  if (keys_ && keys_->GetLength() > 0) return keys_->GetLength();
  // The last event is the latest, as the list is sorted; a negative time counts as 0.
  return events_.empty() ? 0 : std::max(0.0f, events_.back()->time);
}

void AnimationClip::SetLength(std::optional<float> seconds) {
  Require(!seconds || (std::isfinite(*seconds) && *seconds >= 0), "a clip cannot last {0} seconds",
          seconds.value_or(0));
  length_ = seconds;
}

bool AnimationClip::IsLooping() const { return ClipClock(this, wrapMode_).Repeats(); }

void AnimationClip::SetEvents(const std::vector<Ref<AnimationEvent>>& events) {
  std::vector<Ref<AnimationEvent>> copies;
  for (const Ref<AnimationEvent>& event : events) copies.push_back(CopyForClip(*event));
  // Stable, so that events of equal time keep the order they were given in.
  std::stable_sort(copies.begin(), copies.end(), IsEarlier);
  // Replaced only once each copy has passed its check, so a failing event leaves the old list
  // whole.
  events_ = std::move(copies);
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  const Ref<AnimationEvent> copy = CopyForClip(event);
  // Behind events of the same time: with events at 1, 2 and 3 seconds, a new one at 2 becomes the
  // third.
  events_.insert(std::upper_bound(events_.begin(), events_.end(), copy, IsEarlier), copy);
}

// Handing out the clip's own events would let a changed time break their order.
std::vector<Ref<AnimationEvent>> AnimationClip::CopyEvents() const {
  std::vector<Ref<AnimationEvent>> copies;
  for (const Ref<AnimationEvent>& event : events_) copies.push_back(CopyForClip(*event));
  return copies;
}

void AnimationClip::SetTracks(const std::vector<AnimationTrack>& tracks) {
  keys_ = std::make_shared<const ClipKeys>(tracks);
}

void AnimationClip::Sample(SceneObject& target, float seconds) const {
  Require(std::isfinite(seconds), "the time must be finite");
  // The rig lives for this call only, so each call builds one anew for the target.
  Rig rig(target.GetTransform());
  rig.Mix(this, ClipClock(this, wrapMode_).ToClipTime(seconds), 1);
  rig.EndLayer(1);
  rig.Apply();
}

Ref<Object> AnimationClip::Clone() const {
  const Ref<AnimationClip> clone = Cast<AnimationClip>(Asset::Clone());
  // Keys given by SetTracks are in no described field, so they are passed on here. They are const,
  // so both clips can share them.
  clone->keys_ = keys_;
  return clone;
}

void AnimationClip::OnEnabled() {
  Require(!source_ || tracks_.empty(), "a clip has either a source or tracks");
  // Takes the keys the source has at this moment; keys it gets later do not reach this clip.
  if (source_) keys_ = source_->keys_;
  if (!tracks_.empty()) SetTracks(tracks_);
  // Comes last, as it searches the keys that the lines above put in place.
  Require(!rootMotion_ || (keys_ && keys_->FindPositionTrack(*rootMotion_)),
          "rootMotion: there is no Position track of \"{0}\"", rootMotion_.value_or(""));
}

}  // namespace velto
