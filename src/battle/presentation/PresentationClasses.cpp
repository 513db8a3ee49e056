/*
 * Adds the battle presentation types to the class list that the caller passes in, in one chain of
 * calls. Each type goes in through either Script or Stored; ObjectTransform, whose fields are all
 * described as Stored, is among the latter.
 */
#include "battle/presentation/PresentationClasses.h"

#include "battle/presentation/AllObjTransform.h"
#include "battle/presentation/BattleResultPhotoComponent.h"
#include "battle/presentation/CrushEffectGroup.h"
#include "battle/presentation/LifeComponent.h"
#include "battle/presentation/MofityAllPower.h"
#include "battle/presentation/MonsterDissolve.h"
#include "battle/presentation/MotifyAttackWarning.h"
#include "battle/presentation/ObjectTransform.h"
#include "battle/presentation/PlayerClipHelper.h"

void AddPresentationClasses(velto::ClassList& list) {
  list.Script<BattleResultPhotoConfig, BattleResultPhotoComponent, BattleResultPhoto>()
      .Script<CrushEffectGroup, MonsterDissolve>()
      .Stored<MotifyAttackWarning, MotifyAttackWarningObject, MofityAllPower, LifeComponent>()
      .Stored<AllObjTransform, ObjectTransform, PlayerClipHelper>();
}
