/*
 * Registers three nested data types by name: a template asset holds stage entries, a stage entry
 * holds a list of locks, and a lock is six plain floats.
 */
#include "battle/stage/BattleLockInfo.h"

#include "velto/core/Class.h"

using namespace velto;

void BattleLockObject::Describe(Class<BattleLockObject>& c) {
  using Self = BattleLockObject;
  c.Constructor<>()
      .Field("xPos", &Self::xPos)
      .Field("heroBlockxPos", &Self::heroBlockxPos)
      .Field("xMovePos", &Self::xMovePos)
      .Field("xCamBlock", &Self::xCamBlock)
      .Field("lxheroBlockxPos", &Self::lxheroBlockxPos)
      .Field("lxCamBlock", &Self::lxCamBlock);
}

void BattleLockInfo::Describe(Class<BattleLockInfo>& c) {
  using Self = BattleLockInfo;
  // getBattleLockObject returns a copy of the list, but its elements are the same shared locks
  // that blockList refers to.
  c.Constructor<>()
      .Field("stageId", &Self::stageId)
      .Field("blockList", &Self::blockList)
      .Method("getBattleLockObject", [](Self& self) { return self.blockList; });
}

void BattleLockTemplateObject::Describe(Class<BattleLockTemplateObject>& c) {
  using Self = BattleLockTemplateObject;
  c.Base<DataAsset>().Constructor<>().Field("battleLockList", &Self::battleLockList);
}
