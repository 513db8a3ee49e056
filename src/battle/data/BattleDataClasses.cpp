/*
 * Adds the battle data types to the caller's class list, one group as Script and one as Stored. A
 * base such as CurvesDatabaseObject is listed before the final class derived from it.
 */
#include "battle/data/BattleDataClasses.h"

#include "battle/data/AnimatorSimulationComponent.h"
#include "battle/data/CurvesDatabaseObject.h"
#include "battle/data/HeroAnimationsLinkConfigObject.h"
#include "battle/data/HeroAttackCheckPointObject.h"

void AddBattleDataClasses(velto::ClassList& list) {
  list.Script<HitReactInfo, HeroAttackCheckPointObject, HeroAttackCheckPoint>()
      .Script<AnimatorSimulationComponent, AnimatorSimulation>()
      .Script<AnimationCurveData, CurvesDatabaseObject, CurvesDatabase>()
      .Stored<AnimatorSimulationDataObject, AnimatorSimulationData>()
      .Stored<HeroAnimationsLinkConfigObject, HeroAnimationsLinkConfig>();
}
