/*
 * Forwards an animator state's entry and exit, as the hashes of the state's name and tag, to a
 * LuaComponent that FindComponent looks up and then keeps.
 */
#include "scripting/bridge/LuaStateMachineBehaviour.h"

#include "scripting/bridge/LuaComponent.h"
#include "velto/animation/Animator.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void LuaStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state,
                                            int) {
  if (LuaComponent* component = FindComponent(animator)) {
    component->OnAnimatorStateEnter(state.shortNameHash, state.tagHash);
  }
}

void LuaStateMachineBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state,
                                           int) {
  if (LuaComponent* component = FindComponent(animator)) {
    component->OnAnimatorStateExit(state.shortNameHash, state.tagHash);
  }
}

LuaComponent* LuaStateMachineBehaviour::FindComponent(const Animator& animator) {
  // The lookup is repeated on each event while the handle is empty, so a component added later is
  // still found.
  if (!luaComp_) luaComp_ = animator.GetComponent<LuaComponent>();
  return luaComp_.Get();
}
