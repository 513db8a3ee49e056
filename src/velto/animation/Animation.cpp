/*
 * Plays clips through named states, each with its own time, weight and speed. In a frame, Update
 * advances the enabled states, blends them into one pose in Sample, stops those that have ended
 * and only then sends the events passed. Lookups by name go through MakeStates, which fills in the
 * states on first need. Play and CrossFade end in FadeTo, which enables one state and fades or
 * stops the others.
 */
#include "velto/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "velto/animation/ClipClock.h"
#include "velto/animation/Rig.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/StepList.h"

namespace velto {

void Animation::Describe(Class<Animation>& c) {
  using Name = std::optional<std::string_view>;
  c.Base<Behaviour>()
      .Doc("The legacy player: clips played by name, without a controller.")
      .Property("clip", &Animation::GetClip, &Animation::SetClip, Stored | Script)
      .Field("clips", &Animation::clips_, Stored)
      .Field("playAutomatically", &Animation::playAutomatically_)
      .Field("wrapMode", &Animation::wrapMode_)
      .Property("isPlaying", [](Animation& self) { return self.IsPlaying(); })
      .Property("states", &Animation::GetStates)
      .Method("GetState(name)", &Animation::GetState)
      .Method("getItem(name)", &Animation::GetState)
      .Method("AddClip(clip, name)", &Animation::AddClip)
      .Method("RemoveClip(name)", &Animation::RemoveClip)
      .Method("Play(name)",
              [](Animation& self, Name name) { return name ? self.Play(*name) : self.Play(); })
      .Method("CrossFade(name, seconds)",
              [](Animation& self, std::string_view name, std::optional<float> seconds) {
                return self.CrossFade(name, seconds.value_or(kDefaultFade));
              })
      .Method("Stop(name)",
              [](Animation& self, Name name) { name ? self.Stop(*name) : self.Stop(); })
      .Method("Rewind(name)",
              [](Animation& self, Name name) { name ? self.Rewind(*name) : self.Rewind(); })
      .Method("IsPlaying(name)",
              [](Animation& self, std::string_view name) { return self.IsPlaying(name); })
      .Method("Sample", &Animation::Sample);
}

Animation::Animation() = default;

Animation::~Animation() = default;

void Animation::OnEnabled() {
  StepList<Animation>::Add(*this);
  // Switching just the component off and on finds its states still enabled, so they go on instead
  // of the default clip starting.
  if (playAutomatically_ && !IsPlaying()) Play();
}

void Animation::OnDisabled() {
  StepList<Animation>::Remove(*this);
  // Only a deactivated object stops its states; with the component alone switched off, they keep
  // their time.
  if (!GetSceneObject().IsActiveInHierarchy()) Stop();
}

void Animation::SetClip(AnimationClip* clip) {
  clip_ = clip;
  // States already made stay; the next MakeStates adds one only if none plays this clip yet.
  hasStates_ = false;
}

// Not before they are needed: a stored clip may get its name after it was handed over.
void Animation::MakeStates() {
  if (std::exchange(hasStates_, true)) return;
  const auto add = [&](const Ref<AnimationClip>& clip) {
    const auto plays = [&](const Ref<AnimationState>& state) { return state->clip_ == clip; };
    if (!clip || std::any_of(states_.begin(), states_.end(), plays)) return;
    states_.push_back(Make<AnimationState>(clip->GetName(), *clip));
  };
  for (const Ref<AnimationClip>& clip : clips_) add(clip);
  add(clip_);
}

void Animation::AddClip(AnimationClip& clip, std::string name) {
  if (AnimationState* old = GetState(name); old && old->clip_ == &clip) return;
  RemoveClip(name);
  // A clone knows a clip by the clip's own name.
  if (std::find(clips_.begin(), clips_.end(), &clip) == clips_.end()) clips_.emplace_back(&clip);
  states_.push_back(Make<AnimationState>(std::move(name), clip));
}

void Animation::RemoveClip(std::string_view name) {
  AnimationState* state = GetState(name);
  if (!state) return;
  if (clip_ == state->clip_) clip_ = nullptr;
  std::erase(clips_, state->clip_);
  // The state goes last, since the lines above read its clip and this list may hold the only
  // reference to it.
  std::erase(states_, state);
}

AnimationState* Animation::GetState(std::string_view name) {
  MakeStates();
  for (const Ref<AnimationState>& state : states_) {
    if (state->name_ == name) return state.Get();
  }
  return nullptr;
}

AnimationState* Animation::GetDefaultState() {
  MakeStates();
  for (const Ref<AnimationState>& state : states_) {
    if (clip_ && state->clip_ == clip_) return state.Get();
  }
  return nullptr;
}

std::vector<Ref<AnimationState>> Animation::GetStates() {
  MakeStates();
  return states_;
}

bool Animation::Play() { return FadeTo(GetDefaultState(), 0); }

bool Animation::Play(std::string_view name) { return CrossFade(name, 0); }

bool Animation::CrossFade(std::string_view name, float seconds) {
  Require(std::isfinite(seconds), "a fade's duration must be finite");
  if (FadeTo(GetState(name), seconds)) return true;
  Log::Warning("{0}: the animation has no clip \"{1}\"", GetName(), name);
  return false;
}

// With 0 seconds the others stop at once; with 0.3 they stay enabled while their weight heads for
// 0, so that both sides are mixed during the fade.
bool Animation::FadeTo(AnimationState* state, float seconds) {
  if (!state) return false;
  for (const Ref<AnimationState>& other : states_) {
    if (other == state || !other->enabled_) continue;
    other->FadeTo(0, seconds);
    if (seconds <= 0) other->Stop();
  }
  state->enabled_ = true;
  state->FadeTo(1, seconds);
  return true;
}

void Animation::Stop() {
  for (const Ref<AnimationState>& state : states_) state->Stop();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) state->Stop();
}

void Animation::Rewind() {
  for (const Ref<AnimationState>& state : states_) state->time_ = 0;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = GetState(name)) state->SetTime(0);
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const Ref<AnimationState>& state) { return state->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) {
  const AnimationState* state = GetState(name);
  return state && state->enabled_;
}

ClipClock Animation::GetClockOf(const AnimationState& state) const {
  // The state's own wrap mode wins; Default leaves the choice to the component.
  return {state.GetClip(), state.wrapMode_ == WrapMode::Default ? wrapMode_ : state.wrapMode_};
}

void Animation::Sample() {
  if (!rig_) rig_ = std::make_unique<Rig>(GetTransform());
  rig_->Begin();
  const bool isPlaying = IsPlaying();
  float total = 0;
  for (const Ref<AnimationState>& state : states_) {
    // Cleared even for a state that is then skipped, so a time set by hand counts for one Sample
    // at most.
    const bool movedByHand = std::exchange(state->movedByHand_, false);
    if (!(isPlaying ? state->enabled_ : movedByHand)) continue;
    // With nothing playing, a state moved by hand counts in full, whatever weight a fade or stop
    // left it.
    const float weight = isPlaying ? state->weight_ : 1;
    if (weight <= 0) continue;
    total += weight;
    // The share is of the total so far, which saves a first pass to add up the weights. Weights
    // 0.5, 0.5 and 1 are passed as 1, 0.5 and 0.5, which leaves the three with 1/4, 1/4 and 1/2 of
    // the pose.
    rig_->Mix(state->GetClip(), GetClockOf(*state).ToClipTime(state->time_), weight / total);
  }
  if (total == 0) return;
  rig_->EndLayer(1);
  rig_->Apply();
}

void Animation::Update(float seconds) {
  if (!IsPlaying()) return;
  std::vector<Ref<AnimationEvent>> fired;
  for (const Ref<AnimationState>& state : states_) {
    if (state->enabled_) Advance(*state, seconds, fired);
  }
  // Sampled before ended states are stopped: stopping rewinds them, and their final pose would be
  // lost.
  Sample();
  for (const Ref<AnimationState>& state : states_) {
    if (state->enabled_ && HasEnded(*state)) state->Stop();
  }
  // Events wait until the loops over the states are done, because a receiver may add or remove
  // clips. It may also destroy this component, hence the test before each one.
  for (const Ref<AnimationEvent>& event : fired) {
    if (IsAlive()) event->SendTo(GetSceneObject());
  }
}

void Animation::Advance(AnimationState& state, float seconds,
                        std::vector<Ref<AnimationEvent>>& fired) const {
  const double from = state.time_;
  // Not wrapped here: the clock turns it into a time within the clip. At speed 2 a frame of 0.02
  // seconds adds 0.04, and a negative speed runs backwards.
  state.time_ += static_cast<double>(seconds) * static_cast<double>(state.speed_);
  std::vector<ClipClock::Passing> passed;
  if (state.clip_) GetClockOf(state).FindEvents(*state.clip_, from, state.time_, passed);
  for (const ClipClock::Passing& passing : passed) {
    // A fresh copy for each firing, so that a receiver can change it without touching the clip's
    // own event.
    fired.emplace_back(Make<AnimationEvent>(*passing.event))->clip = state.clip_;
  }
  state.AdvanceFade(seconds);
}

bool Animation::HasEnded(const AnimationState& state) const {
  const ClipClock clock = GetClockOf(state);
  if (clock.Repeats() || clock.Holds() || state.speed_ == 0) return false;
  // What is left runs to the clip's end or, backwards, to 0: in a clip of 2 seconds, a state at
  // 0.5 has 1.5 left at speed 1 but 0.5 at speed -1.
  const double left = state.speed_ > 0 ? clock.GetLength() - state.time_ : state.time_;
  return left <= ClipClock::kTolerance;
}

}  // namespace velto
