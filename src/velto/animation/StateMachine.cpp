/*
 * Plays the states of each layer through time and collects what happened as notices and root
 * motion strides. Step takes the layers one after another: StepLayer asks FindDeparture for the
 * next transition that is due, runs the playbacks up to it, lets Depart switch states, and repeats
 * until nothing more is due. The layers share the parameter values, while now_ is the position of
 * the layer in hand. Strides are cleared by each step, but notices pile up until the caller
 * empties them.
 */
#include "velto/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace velto {
namespace {

// States that lead to each other in no time would otherwise never let a step end.
constexpr int kMaxCutsPerStep = 64;
// Counts the state that is fading in, the current one and up to two frozen remains.
constexpr std::size_t kMaxPlaybacks = 4;

bool IsMet(const AnimatorCondition& condition, double value) {
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return value != 0;
    case AnimatorConditionMode::IfNot:
      return value == 0;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

// Bool and Trigger both start from defaultBool, which becomes the 0 or 1 that If and IfNot test.
double DefaultOf(const AnimatorControllerParameter& parameter) {
  if (parameter.type == AnimatorParameterType::Float) return parameter.defaultFloat;
  if (parameter.type == AnimatorParameterType::Int) return parameter.defaultInt;
  return parameter.defaultBool;
}

}  // namespace

AnimatorStateInfo StateMachine::Playback::GetInfo() const {
  // The time is not wrapped, so a repeating clip of 2 s that has played for 5 s reports 2.5.
  return {.fullPathHash = state->fullPathHash,
          .shortNameHash = state->shortNameHash,
          .tagHash = state->tagHash,
          .normalizedTime = static_cast<float>(time / clock.GetLength()),
          .length = static_cast<float>(clock.GetLength()),
          .speed = state->speed,
          .loop = clock.Repeats()};
}

StateMachine::StateMachine(AnimatorControllerBase& controller)
    : graph_(controller.GetGraph()), controller_(&controller) {
  for (const auto& parameter : graph_->parameters) values_.push_back(DefaultOf(parameter));
  for (const AnimatorLayer& definition : graph_->layers) {
    // The size is read before the element is added, so each index matches its place in the list.
    // The definition points into the graph, which graph_ keeps alive.
    Layer& layer = layers_.emplace_back(Layer{static_cast<int>(layers_.size()), &definition});
    layer.weight = Clamp01(definition.weight);
    layer.playbacks.reserve(kMaxPlaybacks);
    // The playback begins with `entered` unset, so its Enter notice waits for the first Step.
    layer.playbacks.push_back({definition.FindState(HashOfName(definition.defaultState))});
    ChooseClip(layer.GetTarget());
  }
}

StateMachine::Layer& StateMachine::GetLayer(int index) {
  Require(index >= 0 && index < std::ssize(layers_), "the controller has no layer {0}", index);
  return layers_[index];
}

// Runs for each playback at every step, so a new controller or substitute takes effect there.
void StateMachine::ChooseClip(Playback& playback) const {
  AnimationClip* original = playback.state->clip.Get();
  playback.clip = original ? &controller_->Substitute(*original) : nullptr;
  const double oldLength = playback.clock.GetLength();
  playback.clock = ClipClock(playback.clip.Get(), playback.state->wrapMode);
  // Keeps the normalized time when the length changes: 1 s into a clip of 2 s becomes 1.5 s into
  // one of 3 s.
  playback.time *= playback.clock.GetLength() / oldLength;
}

void StateMachine::Enter(Layer& layer, const AnimatorState& state, double fadeSeconds,
                         std::optional<float> normalizedTime) {
  const bool fades = fadeSeconds > 0;
  if (!normalizedTime && layer.GetTarget().state == &state) {
    // Asking at once for a state that is still fading in completes the fade and does not restart
    // the state.
    if (!fades) EndFade(layer);
    return;
  }

  // The present target is about to become the current state. The one it was replacing will not run
  // again, so its exit is reported now.
  if (layer.IsFading()) Announce(layer, layer.GetCurrent(), StateNotice::Kind::Exit);
  if (layer.playbacks.size() == kMaxPlaybacks) {
    layer.playbacks.erase(layer.playbacks.begin());
    // With the oldest remnant gone, this one has nothing before it to take a share from.
    layer.playbacks.front().share = 1;
  }
  Playback& playback = layer.playbacks.emplace_back(Playback{.state = &state, .share = 0});
  ChooseClip(playback);
  // This has to follow ChooseClip, which gives the clock its length: 0.25 of a clip of 4 s starts
  // at 1 s.
  playback.time = static_cast<double>(normalizedTime.value_or(0)) * playback.clock.GetLength();
  layer.fadeElapsed = 0;
  layer.fadeDuration = fadeSeconds;
  if (!fades) EndFade(layer);
}

void StateMachine::EndFade(Layer& layer) {
  if (!layer.IsFading()) return;
  // Any older remnants were reported when their fades were cut short, so the current state is the
  // only one left to announce.
  Announce(layer, layer.GetCurrent(), StateNotice::Kind::Exit);
  layer.playbacks.erase(layer.playbacks.begin(), layer.playbacks.end() - 1);
  layer.GetTarget().share = 1;
}

void StateMachine::Step(double seconds) {
  strides_.clear();
  direction_ = seconds < 0 ? -1 : 1;
  for (Layer& layer : layers_) {
    for (Playback& playback : layer.playbacks) ChooseClip(playback);
    Announce(layer, layer.GetCurrent(), StateNotice::Kind::Enter);
    // Without a fade the target is the current state, already marked as entered, and this does
    // nothing.
    Announce(layer, layer.GetTarget(), StateNotice::Kind::Enter);
    StepLayer(layer, std::abs(seconds));
    // The next layer starts from 0 again, and exits caused by Enter between steps are stamped with
    // 0.
    now_ = 0;
  }
}

void StateMachine::StepLayer(Layer& layer, double seconds) {
  bool hasDeparted = false;
  for (int cut = 0; cut < kMaxCutsPerStep; ++cut) {
    const double left = std::max(0.0, seconds - now_);
    const double fadeLeft = layer.fadeDuration - layer.fadeElapsed;
    // After one departure, transitions without an exit time wait for the next step. Otherwise a
    // condition that stays true could lead through several states at once.
    if (const Departure next = FindDeparture(layer, left, !hasDeparted); next.transition) {
      Run(layer, next.wait);
      Depart(layer, *next.transition);
      hasDeparted = true;
    } else if (layer.IsFading() && fadeLeft <= left + ClipClock::kTolerance) {
      Run(layer, std::min(fadeLeft, left));
      EndFade(layer);
    } else {
      break;
    }
  }
  // Also reached when the cuts have run out; the remaining time is then played without looking for
  // transitions.
  Run(layer, std::max(0.0, seconds - now_));
}

// The transition that is due first; among equals, one from any state, and then the first listed.
// Only those from any state that have no exit time cut a fade short.
StateMachine::Departure StateMachine::FindDeparture(Layer& layer, double horizon,
                                                    bool mayLeaveAtOnce) const {
  const Playback& playback = layer.GetTarget();
  Departure first;
  const auto consider = [&](const AnimatorTransition& transition) {
    if (transition.exitTime ? layer.IsFading() : !mayLeaveAtOnce) return;
    if (!AreMet(transition.conditions)) return;
    const auto wait = transition.exitTime ? TimeUntil(*transition.exitTime, playback) : 0.0;
    if (!wait || (*wait - horizon) * playback.state->speed > ClipClock::kTolerance) return;
    // A departure accepted just past the horizon is pulled back to it, so that Run does not play
    // beyond the step.
    const double due = std::min(*wait, horizon);
    // The strict comparison lets the first one considered win a tie, which is why those from any
    // state come first below.
    if (!first.transition || due < first.wait) first = {&transition, due};
  };

  for (const AnimatorTransition& transition : layer.definition->anyStateTransitions) {
    const bool isSelf = &layer.definition->states[transition.stateIndex] == playback.state;
    if (!isSelf || transition.toSelf) consider(transition);
  }
  if (layer.IsFading()) return first;
  for (const AnimatorTransition& transition : playback.state->transitions) consider(transition);
  return first;
}

// An exit time within a repeating clip comes round again. Any other holds once it has been reached.
std::optional<double> StateMachine::TimeUntil(float exitTime, const Playback& playback) const {
  const double length = playback.clock.GetLength();
  const double reached = playback.time + ClipClock::kTolerance;
  double exit = static_cast<double>(exitTime) * length;
  if (reached >= exit) {
    // An exit time of exactly 1 still counts as within the clip and comes due at the end of each
    // round.
    if (!playback.clock.Repeats() || exitTime > 1) return 0.0;
    // Moves on to the next round. With a length of 2 s, an exit time of 0.75 and a time of 4 s,
    // the exit goes from 1.5 s to 5.5 s.
    exit += (std::floor((reached - exit) / length) + 1) * length;
  }
  const double rate = direction_ * playback.state->speed;
  // A clip that stands still or runs backwards will not reach an exit ahead of it.
  if (rate <= 0) return std::nullopt;
  return std::max(0.0, (exit - playback.time) / rate);
}

// An empty list counts as met, so a transition can depend on its exit time alone.
bool StateMachine::AreMet(const std::vector<AnimatorCondition>& conditions) const {
  return std::all_of(conditions.begin(), conditions.end(), [&](const AnimatorCondition& each) {
    return IsMet(each, values_[each.parameterIndex]);
  });
}

void StateMachine::Depart(Layer& layer, const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const std::size_t index = condition.parameterIndex;
    // The layers share the values, so a trigger used here is already off for the layers stepped
    // after this one.
    if (graph_->parameters[index].type == AnimatorParameterType::Trigger) values_[index] = 0;
  }
  // The offset is passed as a time, so Enter starts the state anew even when it is the one that
  // plays.
  Enter(layer, layer.definition->states[transition.stateIndex], transition.duration,
        transition.offset);
  Announce(layer, layer.GetTarget(), StateNotice::Kind::Enter);
}

void StateMachine::Run(Layer& layer, double seconds) {
  if (seconds <= 0) return;
  Playback& target = layer.GetTarget();
  float meanShare = 1;
  if (layer.IsFading()) {
    const float before = target.share;
    layer.fadeElapsed += seconds;
    // The duration is above 0 here, because Enter ends a fade without one at once.
    target.share = static_cast<float>(std::min(1.0, layer.fadeElapsed / layer.fadeDuration));
    // The share grows linearly, so its mean weighs the travel of the whole stretch: from 0.25 to
    // 0.75 it is 0.5.
    meanShare = (before + target.share) / 2;
    Run(layer, layer.GetCurrent(), seconds, 1 - meanShare);
  }
  Run(layer, target, seconds, meanShare);
  // Advances only after both playbacks have run, since their events are timed from the start of
  // the stretch.
  now_ += seconds;
}

void StateMachine::Run(const Layer& layer, Playback& playback, double seconds, float share) {
  const double rate = direction_ * playback.state->speed;
  const double from = playback.time;
  playback.time += seconds * rate;
  // The time has already moved on, so a layer without weight keeps its place but yields no motion
  // or events.
  if (!playback.clip || layer.weight <= 0) return;

  if (layer.index == 0 && playback.clip->GetRootMotionPath()) {
    const Vector3 travel = playback.clock.MeasureTravel(*playback.clip, from, playback.time);
    strides_.push_back({playback.clip, travel * share});
  }

  passed_.clear();
  playback.clock.FindEvents(*playback.clip, from, playback.time, passed_);
  for (const ClipClock::Passing& passing : passed_) {
    // A copy, so that filling in the clip and state leaves the clip's own event unchanged.
    const Ref<AnimationEvent> event = Make<AnimationEvent>(*passing.event);
    event->clip = playback.clip;
    event->stateInfo = playback.GetInfo();
    // Turns clip time into step time: at rate 2 from 1 s, an event at 1.5 s comes 0.25 s into the
    // stretch.
    const double when = now_ + Clamp((passing.time - from) / rate, 0, seconds);
    Post({.kind = StateNotice::Kind::Event, .when = when, .event = event});
  }
}

// A state that is left before any step has seen it is neither entered nor left.
void StateMachine::Announce(const Layer& layer, Playback& playback, StateNotice::Kind kind) {
  const bool enters = kind == StateNotice::Kind::Enter;
  // The flag pairs the notices: a second Enter, or an Exit without an Enter, posts nothing.
  if (std::exchange(playback.entered, enters) == enters) return;
  for (const Ref<StateMachineBehaviour>& behaviour : playback.state->behaviours) {
    Post({kind, now_, layer.index, playback.GetInfo(), behaviour});
  }
}

void StateMachine::Post(StateNotice notice) {
  const auto isBefore = [](double when, const StateNotice& other) { return when < other.when; };
  // Each layer starts again at 0, so a later layer's notice may belong before earlier ones.
  // Notices with equal times keep the order in which they were posted.
  const auto place = std::upper_bound(notices_.begin(), notices_.end(), notice.when, isBefore);
  notices_.insert(place, std::move(notice));
}

}  // namespace velto
