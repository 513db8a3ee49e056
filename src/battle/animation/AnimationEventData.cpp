/*
 * Registers the clip event's three parameters by name, with a constructor so that scripts can
 * create the record.
 */
#include "battle/animation/AnimationEventData.h"

using namespace velto;

void AnimationEventData::Describe(Class<AnimationEventData>& c) {
  c.Constructor<>()
      .Field("stringParameter", &AnimationEventData::stringParameter)
      .Field("intParameter", &AnimationEventData::intParameter)
      .Field("floatParameter", &AnimationEventData::floatParameter);
}
