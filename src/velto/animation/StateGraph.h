#pragma once

// What a controller says: parameters, and layers of states with the transitions between them.

#include <optional>
#include <string>
#include <vector>

#include "velto/animation/AnimationClip.h"
#include "velto/animation/StateMachineBehaviour.h"

namespace velto {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
VELTO_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

struct AnimatorControllerParameter {
  static void Describe(Class<AnimatorControllerParameter>& c);

  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;

  int nameHash = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
VELTO_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorCondition {
  static void Describe(Class<AnimatorCondition>& c);

  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  double threshold = 0;

  std::size_t parameterIndex = 0;
};

struct AnimatorTransition {
  static void Describe(Class<AnimatorTransition>& c);

  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // in clip lengths; 1 for a transition without conditions
  float duration = 0;             // in seconds
  float offset = 0;               // where the new state starts, in clip lengths
  bool toSelf = false;            // whether one from any state may restart the state that plays

  std::size_t stateIndex = 0;
};

struct AnimatorState {
  static void Describe(Class<AnimatorState>& c);

  std::string name;
  std::string tag;
  Ref<AnimationClip> clip;
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;  // Default leaves it to the clip
  std::vector<AnimatorTransition> transitions;
  std::vector<Ref<StateMachineBehaviour>> behaviours;

  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
};

struct AnimatorLayer {
  static void Describe(Class<AnimatorLayer>& c);

  // By its short name's or its full path's hash; null when there is none.
  const AnimatorState* FindState(int hash) const;

  std::string name = "Base Layer";
  float weight = 1;
  std::string defaultState;  // the first, when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
};

struct StateGraph {
  // Fills in the hashes and indices. Raises an Error for a name that is unknown or used twice.
  void Link();

  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace velto
