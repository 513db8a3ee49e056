#pragma once

#include <string>

#include "velto/animation/AnimatorStateInfo.h"
#include "velto/scene/Object.h"

namespace velto {

class SceneObject;

// A call that a clip makes at a certain time. Each firing makes a new record, which may be kept.
// A receiver describes it as c.Message("OnHit", &T::OnHit), with OnHit(AnimationEvent& event).
class AnimationEvent : public Shared {
 public:
  static void Describe(Class<AnimationEvent>& c);

  // Calls the function on every component of the object that has it.
  void SendTo(SceneObject& receiver);

  float time = 0;  // in seconds from the clip's start
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  Ref<Object> objectParameter;

  // Where it fired. The state is all zero when no animator fired it.
  Ref<AnimationClip> clip;
  AnimatorStateInfo stateInfo;
};

}  // namespace velto
