/*
 * Registers the switch, type, timings and attack values of a PVP activity under their member
 * names; the class has no behaviour, so other code has to act on them.
 */
#include "battle/stage/PvpActiveInfo.h"

#include "velto/core/Class.h"

using namespace velto;

void PvpActiveInfo::Describe(Class<PvpActiveInfo>& c) {
  using Self = PvpActiveInfo;
  c.Constructor<>()
      .Field("openActive", &Self::openActive)
      .Field("activeType", &Self::activeType)
      .Field("bornTime", &Self::bornTime)
      .Field("spanTime", &Self::spanTime)
      .Field("lastTime", &Self::lastTime)
      .Field("attackTime", &Self::attackTime)
      .Field("attrId", &Self::attrId)
      .Field("attrLv", &Self::attrLv)
      .Field("attackSkill", &Self::attackSkill);
}
