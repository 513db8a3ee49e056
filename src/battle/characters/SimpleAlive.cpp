/*
 * Plays the effects and sounds of a model's animation events and ends them when the animator
 * changes state. OnLateFrame compares the state's hash with the last one seen and calls
 * OnAnimatorStateChange, which interrupts the pre-effects and destroys the sounds that
 * OnAnimationSound has listed. Disabling the component ends them in the same way.
 */
#include "battle/characters/SimpleAlive.h"

#include "velto/animation/AnimationEvent.h"
#include "velto/animation/Animator.h"

using namespace velto;

namespace {

constexpr int kEffectAlwaysPlays = 100;

}  // namespace

// The clips' battle events need no receiver.
void SimpleAlive::Describe(Class<SimpleAlive>& c) {
  c.Base<HeroComponentBase>()
      .Doc("A character model inside a window.")
      .Field("isUIPlay", &SimpleAlive::isUIPlay)
      .Doc("While it is false, only effect events whose integer parameter is 100 play.")
      .Message("OnAnimationEffect", &SimpleAlive::OnAnimationEffect)
      .Message("OnAnimationSound", &SimpleAlive::OnAnimationSound)
      .Message("OnApplyRenderSettings",
               [](SimpleAlive&, AnimationEvent& event) { ForwardToRenderSettings(event); });
}

void SimpleAlive::OnCreated() {
  TakeAnchors();
  TakeAnimator();
  loadDone = true;
}

void SimpleAlive::OnLateFrame() {
  if (!animator) return;
  // The first comparison is with 0. std::exchange stores the new hash before the handler runs, so
  // one change is handled once.
  const int state = GetCurrentAnimatorState().fullPathHash;
  if (state != currentAnimatorState)
    OnAnimatorStateChange(std::exchange(currentAnimatorState, state), state);
}

void SimpleAlive::OnAnimationEffect(AnimationEvent& event) {
  if (isUIPlay || event.intParameter == kEffectAlwaysPlays) HandleAnimationEffect(event);
}

void SimpleAlive::OnAnimationSound(AnimationEvent& event) {
  // A looping state would else add to the list for ever.
  std::erase_if(_currentSoundList, [](const Handle<SceneObject>& sound) { return !sound; });
  if (SceneObject* sound = StartSound(event)) _currentSoundList.emplace_back(sound);
}

void SimpleAlive::OnAnimatorStateChange(int previous, int current) {
  InterruptAllPreEffects(previous, current);
  // The list is emptied before the first Destroy; handles of sounds that have already ended are
  // null and are skipped.
  for (const Handle<SceneObject>& sound : std::exchange(_currentSoundList, {})) {
    if (sound) Destroy(sound.Get());
  }
}
