#include "velto/animation/AnimationEvent.h"

#include "velto/animation/AnimationClip.h"
#include "velto/scene/SceneObject.h"

namespace velto {

void AnimationEvent::Describe(Class<AnimationEvent>& c) {
  c.Doc("A call that a clip makes at a certain time. The record may be kept.")
      .Constructor<>()
      .Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("intParameter", &AnimationEvent::intParameter)
      .Field("objectParameter", &AnimationEvent::objectParameter)
      .Field("clip", &AnimationEvent::clip, Script | ReadOnly)
      .Field("stateInfo", &AnimationEvent::stateInfo, Script | ReadOnly);
}

// A receiver that does not take the record gets the parameter of its type.
void AnimationEvent::SendTo(SceneObject& receiver) {
  AnimationEvent* const self = this;
  const Argument choices[] = {ArgumentOf(self), ArgumentOf(stringParameter),
                              ArgumentOf(floatParameter), ArgumentOf(intParameter),
                              ArgumentOf(objectParameter)};
  const std::string method = functionName;  // one receiver may change the record for the next
  receiver.SendMessage(method, choices);
}

}  // namespace velto
