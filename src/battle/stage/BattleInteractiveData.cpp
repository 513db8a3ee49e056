/*
 * Lets the class system construct the record and reach its four fields by name.
 */
#include "battle/stage/BattleInteractiveData.h"

#include "velto/core/Class.h"

using namespace velto;

void BattleInteractiveData::Describe(Class<BattleInteractiveData>& c) {
  using Self = BattleInteractiveData;
  c.Constructor<>()
      .Field("id", &Self::id)
      .Field("x", &Self::x)
      .Field("offset_x", &Self::offset_x)
      .Field("offset_y", &Self::offset_y);
}
