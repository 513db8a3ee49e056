/*
 * Gives the clip events of the event animator a receiver that does nothing, so that their effects
 * come from the avatar animator alone.
 */
#include "battle/animation/SyncModelEventCB.h"

#include "velto/animation/AnimationEvent.h"

using namespace velto;

void SyncModelEventCB::Describe(Class<SyncModelEventCB>& c) {
  c.Base<ScriptBehaviour>();
  // A clip event with a new name needs an entry here to be swallowed too.
  for (const char* event :
       {"OnAnimationForwardStart", "OnAnimationForwardEnd", "OnPlayCameraShake",
        "OnAnimationEffect", "OnApplyRenderSettings", "OnAnimationVariableModifier",
        "OnAnimationEffectPve", "OnAnimationEventPve", "OnAnimationSound", "OnAnimationSoundPve",
        "OnAnimationAttackWarningEnd", "OnAnimationAttackWarning", "OnAnimationBodyBox",
        "OnAnimationHug", "OnAnimationHugEnd"}) {
    c.Method(event, [](SyncModelEventCB&, AnimationEvent*) {});
  }
}
