#pragma once

#include "velto/animation/StateMachineBehaviour.h"

class LuaComponent;

// Sits on a state of an animator controller, and tells the animator's first LuaComponent when the
// state is entered and left.
class LuaStateMachineBehaviour : public velto::StateMachineBehaviour {
 public:
  void OnStateEnter(velto::Animator& animator, const velto::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(velto::Animator& animator, const velto::AnimatorStateInfo& state,
                   int layer) override;

 private:
  LuaComponent* FindComponent(const velto::Animator& animator);

  velto::Handle<LuaComponent> luaComp_;
};
