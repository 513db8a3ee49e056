/*
 * Registers the effect components on the class list that the caller passes in.
 */
#include "ui/effects/EffectClasses.h"

#include "ui/effects/UIEffects.h"

void AddUIEffectClasses(velto::ClassList& list) {
  list.Script<DelayActive, Rotate, MainLineMaskFlash>()
      .Stored<Delay, UIImageAnima, UIAniOnce, UiAniRawMask, UiBlend>();
}
