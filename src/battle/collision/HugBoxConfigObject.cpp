/*
 * Adds the kind of grab to the box's inherited stored fields.
 */
#include "battle/collision/HugBoxConfigObject.h"

using namespace velto;

void HugBoxConfigObject::Describe(Class<HugBoxConfigObject>& c) {
  c.Base<BoxConfigObject>().Field("HugType", &HugBoxConfigObject::HugType, Stored);
}
