/*
 * Prepares an animator's graph for use: it checks names and amounts, then replaces lookups by text
 * with indices and hashes. Link is the entry point and goes from parameters to layers, from there
 * to states, and on to their transitions and conditions. The derived numbers are not among the
 * stored fields, so Link has to run after the graph is loaded or its names or order change.
 * FindState relies on the hashes it fills in.
 */
#include "velto/animation/StateGraph.h"

#include <cmath>

namespace velto {
namespace {

// Gives the first match and raises an error if there is none, so callers need not check the
// result.
template <class T>
std::size_t IndexOfName(const std::vector<T>& items, const std::string& name, const char* what) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return i;
  }
  Fail("there is no {0} \"{1}\"", what, name);
}

template <class T>
void RequireDistinctNames(const std::vector<T>& items, const char* what) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    Require(!items[i].name.empty(), "a {0} has no name", what);
    // Each item finds itself at the latest, so an earlier index means a duplicate: in "a", "b",
    // "a" the third item finds 0 instead of 2.
    Require(IndexOfName(items, items[i].name, what) == i, "the {0} \"{1}\" is there twice", what,
            items[i].name);
  }
}

// Zero is allowed; infinities and NaN are not.
bool IsAmount(float value) { return std::isfinite(value) && value >= 0; }

void LinkTransition(AnimatorTransition& transition, const AnimatorLayer& layer,
                    const std::vector<AnimatorControllerParameter>& parameters) {
  transition.stateIndex = IndexOfName(layer.states, transition.to, "state");
  // After this, each transition has a condition, an exit time or both. An exit time that was
  // written stays as it is.
  if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1.0f;
  Require(IsAmount(transition.duration) && IsAmount(transition.offset) &&
              IsAmount(transition.exitTime.value_or(0)),
          "a transition to \"{0}\" has a negative duration, offset or exitTime", transition.to);

  for (AnimatorCondition& condition : transition.conditions) {
    condition.parameterIndex = IndexOfName(parameters, condition.parameter, "parameter");
    // Other types keep the threshold as written, since a float cannot hold every whole number:
    // 16777217 would become 16777216.
    if (parameters[condition.parameterIndex].type != AnimatorParameterType::Float) continue;
    // A parameter set to 0.1 is not greater than a threshold written as 0.1.
    condition.threshold = static_cast<float>(condition.threshold);
  }
}

void LinkLayer(AnimatorLayer& layer, const std::vector<AnimatorControllerParameter>& parameters) {
  // Must come first, because the default state below is taken from the front of the list.
  Require(!layer.states.empty(), "the layer \"{0}\" has no states", layer.name);
  RequireDistinctNames(layer.states, "state");
  if (layer.defaultState.empty()) layer.defaultState = layer.states.front().name;
  // The index is dropped; the call is there to raise an error if no state has that name.
  IndexOfName(layer.states, layer.defaultState, "state");

  for (AnimatorState& state : layer.states) {
    Require(IsAmount(state.speed), "the state \"{0}\" has a negative speed", state.name);
    state.shortNameHash = HashOfName(state.name);
    // The layer "Base Layer" and the state "idle" give the hash of "Base Layer.idle", so renaming
    // a layer changes the full hash of all its states.
    state.fullPathHash = HashOfName(layer.name + "." + state.name);
    state.tagHash = HashOfName(state.tag);
    // Targets are looked up within this layer only, so stateIndex is an index into its own states
    // and goes stale if they are reordered.
    for (auto& transition : state.transitions) LinkTransition(transition, layer, parameters);
  }
  for (auto& transition : layer.anyStateTransitions) LinkTransition(transition, layer, parameters);
}

}  // namespace

// Scripts can read nameHash but not set it, since Link derives it from the name.
void AnimatorControllerParameter::Describe(Class<AnimatorControllerParameter>& c) {
  using Self = AnimatorControllerParameter;
  c.Doc("A value that scripts set on an animator and that its transitions test.")
      .Field("name", &Self::name)
      .Field("type", &Self::type)
      .Field("defaultFloat", &Self::defaultFloat)
      .Field("defaultInt", &Self::defaultInt)
      .Field("defaultBool", &Self::defaultBool)
      .Field("nameHash", &Self::nameHash, Script | ReadOnly);
}

// The index that LinkTransition sets, parameterIndex, is not registered; the name is what gets
// stored.
void AnimatorCondition::Describe(Class<AnimatorCondition>& c) {
  c.Field("parameter", &AnimatorCondition::parameter, Stored)
      .Field("mode", &AnimatorCondition::mode, Stored)
      .Field("threshold", &AnimatorCondition::threshold, Stored);
}

void AnimatorTransition::Describe(Class<AnimatorTransition>& c) {
  c.Field("to", &AnimatorTransition::to, Stored)
      .Field("conditions", &AnimatorTransition::conditions, Stored)
      .Field("exitTime", &AnimatorTransition::exitTime, Stored)
      .Field("duration", &AnimatorTransition::duration, Stored)
      .Field("offset", &AnimatorTransition::offset, Stored)
      .Field("toSelf", &AnimatorTransition::toSelf, Stored);
}

// The three hashes are left out here, as they follow from the names and the tag.
void AnimatorState::Describe(Class<AnimatorState>& c) {
  c.Field("name", &AnimatorState::name, Stored)
      .Field("tag", &AnimatorState::tag, Stored)
      .Field("clip", &AnimatorState::clip, Stored)
      .Field("speed", &AnimatorState::speed, Stored)
      .Field("wrapMode", &AnimatorState::wrapMode, Stored)
      .Field("transitions", &AnimatorState::transitions, Stored)
      .Field("behaviours", &AnimatorState::behaviours, Stored);
}

void AnimatorLayer::Describe(Class<AnimatorLayer>& c) {
  c.Field("name", &AnimatorLayer::name, Stored)
      .Field("weight", &AnimatorLayer::weight, Stored)
      .Field("defaultState", &AnimatorLayer::defaultState, Stored)
      .Field("states", &AnimatorLayer::states, Stored)
      .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions, Stored);
}

// Matches the short or the full hash and returns the first state that fits, or null. The pointer
// leads into `states` and lasts only as long as that vector is left unchanged.
const AnimatorState* AnimatorLayer::FindState(int hash) const {
  for (const AnimatorState& state : states) {
    if (state.shortNameHash == hash || state.fullPathHash == hash) return &state;
  }
  return nullptr;
}

// Names are checked before anything is derived from them. Running it again is fine, as indices and
// hashes are worked out afresh from the names.
void StateGraph::Link() {
  RequireDistinctNames(parameters, "parameter");
  RequireDistinctNames(layers, "layer");
  for (auto& parameter : parameters) parameter.nameHash = HashOfName(parameter.name);
  for (AnimatorLayer& layer : layers) LinkLayer(layer, parameters);
}

}  // namespace velto
