/*
 * Adds the classes of this directory to the engine's class list, the base classes along with the
 * variants derived from them.
 */
#include "battle/animation/BattleAnimationClasses.h"

#include "battle/animation/AnimationEventData.h"
#include "battle/animation/MoveCurveObject.h"
#include "battle/animation/SyncAnimatorSmoothComponent.h"
#include "battle/animation/SyncModelEventCB.h"

void AddBattleAnimationClasses(velto::ClassList& list) {
  list.Script<AnimationEventData, MoveCurveObject, MoveCurve, SyncAnimatorSmoothComponent>()
      .Script<SyncModelEventCB, SyncModelEventCBWrapper>();
}
