#include "battle/data/BattleDataClasses.h"

#include "battle/data/HeroAnimationsLinkConfigObject.h"
#include "battle/data/HeroAttackCheckPointObject.h"

void AddBattleDataClasses(velto::ClassList& list) {
  list.Script<HitReactInfo, HeroAttackCheckPointObject, HeroAttackCheckPoint>()
      .Stored<HeroAnimationsLinkConfigObject, HeroAnimationsLinkConfig>();
}
