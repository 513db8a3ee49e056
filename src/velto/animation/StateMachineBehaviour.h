#pragma once

#include "velto/animation/AnimatorStateInfo.h"
#include "velto/assets/Asset.h"

namespace velto {

class Animator;

// Code on a state of a controller. Each animator works with a clone of its own, so it may remember
// things about that animator. Both calls come from inside a step, in order with the clip events.
class StateMachineBehaviour : public DataAsset {
 public:
  static void Describe(Class<StateMachineBehaviour>& c);

  // When the fade into the state begins.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layer*/) {}
  // When the fade out of it is over, or is cut short.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layer*/) {}
};

}  // namespace velto
