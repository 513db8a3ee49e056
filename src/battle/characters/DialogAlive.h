#pragma once

#include "battle/characters/ShownCharacter.h"
#include "battle/data/AnimatorSimulationComponent.h"

// A character model in a dialog scene. It picks its effects as a monster does outside PVP.
class DialogAlive final : public ShownCharacter {
 public:
  static void Describe(velto::Class<DialogAlive>& c);

  void OnCreated() override;

  velto::Handle<AnimatorSimulationComponent> animatorSimulaton_;

 private:
  void OnAnimationEffect(velto::AnimationEvent& event);
  void OnAnimationEffectPve(velto::AnimationEvent& event);
};
