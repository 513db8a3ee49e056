/*
 * Answers the animation events of a dialog model. Effect events come in two kinds: outside PVP a
 * clip with pveOverwrite drops its plain effects, and the Pve kind plays just for configs marked
 * isBoss. Sounds go through StartSound and the result is not kept, since each removes itself when
 * it has played.
 */
#include "battle/characters/DialogAlive.h"

#include "render/effects/XEffectConfigObject.h"
#include "scripting/core/BasicTool.h"
#include "velto/animation/AnimationEvent.h"

using namespace velto;

void DialogAlive::Describe(Class<DialogAlive>& c) {
  c.Base<HeroComponentBase>()
      .Doc("A character model in a dialog scene.")
      .Field("animatorSimulaton_", &DialogAlive::animatorSimulaton_, Stored)
      .Method("OnAnimationEffect(event)", &DialogAlive::OnAnimationEffect)
      .Method("OnAnimationEffectPve(event)", &DialogAlive::OnAnimationEffectPve)
      .Method("OnAnimationSound(event)",
              [](DialogAlive& self, AnimationEvent& event) { self.StartSound(event); })
      .Method("OnApplyRenderSettings(event)",
              [](DialogAlive&, AnimationEvent& event) { ForwardToRenderSettings(event); });
  // Each name gets the same empty handler, so these battle events reach the model and change
  // nothing.
  for (const char* ignored :
       {"OnAnimationEvent", "OnAnimationEventPve", "OnAnimationSoundPve", "OnAnimationAttack",
        "OnAnimationAttackPve", "OnAnimationForwardStart", "OnAnimationForwardStartPve",
        "OnAnimationForwardEnd", "OnAnimationForwardEndPve", "OnAnimationBackwardStart",
        "OnAnimationBackwardStartPve", "OnAnimationBackwardEnd", "OnAnimationBackwardEndPve",
        "OnPlayCameraShake", "OnPlayCameraShakePve", "OnAnimationBodyBox"}) {
    c.Method(ignored, [](DialogAlive&, AnimationEvent*) {}).Doc("Does nothing.");
  }
}

void DialogAlive::OnCreated() {
  loadDone = true;
  TakeAnchors();
}

void DialogAlive::OnAnimationEffect(AnimationEvent& event) {
  if (!HasObject(event, "OnAnimationEffect", "effect config")) return;
  // In PVP, or without a simulation component, no clip is looked up and the effect plays.
  if (animatorSimulaton_ && !BasicTool::GetIsPVP()) {
    const auto* clip = animatorSimulaton_->GetClipInfo(event.stateInfo.shortNameHash);
    if (clip && clip->pveOverwrite) return;
  }
  HandleAnimationEffect(event);
}

void DialogAlive::OnAnimationEffectPve(AnimationEvent& event) {
  if (!HasObject(event, "OnAnimationEffectPve", "effect config")) return;
  // An object that is no XEffectConfigObject gives a null config, so nothing plays; in PVP even a
  // boss config is passed over.
  const Ref<XEffectConfigObject> config = Cast<XEffectConfigObject>(event.objectParameter);
  if (config && config->isBoss && !BasicTool::GetIsPVP()) HandleAnimationEffect(event);
}
