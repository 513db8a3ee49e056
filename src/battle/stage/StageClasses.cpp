/*
 * Adds the stage types to the class list in one chained call: first enums, then templates,
 * placements, monster waves, locks and the PVP record. BattleLockTemplateObject goes in through
 * Stored, the rest through Script.
 */
#include "battle/stage/StageClasses.h"

#include "battle/stage/BattleInteractiveData.h"
#include "battle/stage/BattleLockInfo.h"
#include "battle/stage/InteractiveConfig.h"
#include "battle/stage/PvpActiveInfo.h"
#include "battle/stage/StageMonsterInfo.h"

void AddStageClasses(velto::ClassList& list) {
  list.Script<InteractiveState, InteractiveTriggerType, InteractiveAttackType,
              InteractiveMoveType>()
      .Script<InteractiveMoveTrigger, InteractiveAppearType, InteractiveTimeStep>()
      .Script<InteractiveExpression, InteractiveTemplate, InteractiveTemplateConfig>()
      .Script<MaterialReplaceInfo, InteractiveObjectExpression, InteractiveConfig>()
      .Script<MonsterTriggerItem, MonsterTriggerObject, StageMonsterInfo>()
      .Script<BattleInteractiveData, BattleLockObject, BattleLockInfo, PvpActiveInfo>()
      .Stored<BattleLockTemplateObject>();
}
