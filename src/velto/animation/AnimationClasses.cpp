/*
 * Registers the animation types in a ClassList, so that they can be described to the rest of the
 * engine. StateMachineBehaviour goes in through Stored, the others through Script.
 */
#include "velto/animation/AnimationClasses.h"

#include "velto/animation/Animation.h"
#include "velto/animation/Animator.h"
#include "velto/animation/AnimatorOverrideController.h"
#include "velto/core/ClassList.h"

namespace velto {

void AddAnimationClasses(ClassList& list) {
  list.Script<Motion, AnimationClip, AnimationEvent, Animation, AnimationState>()
      .Script<AnimatorControllerBase, AnimatorController, AnimatorOverrideController>()
      .Script<AnimationClipPair, AnimatorControllerParameter, AnimatorParameterType>()
      .Script<Animator, AnimatorStateInfo, AnimatorClipInfo, Avatar, HumanoidBone>()
      .Stored<StateMachineBehaviour>();
}

}  // namespace velto
