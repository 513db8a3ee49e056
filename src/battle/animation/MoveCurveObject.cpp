/*
 * Registers the movement curve asset and its two fields by name.
 */
#include "battle/animation/MoveCurveObject.h"

using namespace velto;

void MoveCurveObject::Describe(Class<MoveCurveObject>& c) {
  c.Base<DataAsset>()
      .Field("endTime", &MoveCurveObject::endTime)
      .Field("curve", &MoveCurveObject::curve);
}
