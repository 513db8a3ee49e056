/*
 * Registers the fields of an effect and of a named effect list under their text names, each marked
 * as stored, for the class system.
 */
#include "character/customise/EffectConfiguration.h"

using namespace velto;

void EffectConfiguration::Describe(Class<EffectConfiguration>& c) {
  c.Field("EffectPath", &EffectConfiguration::EffectPath, Stored)
      .Field("BoneNog", &EffectConfiguration::BoneNog, Stored);
}

void EffectConfigurationList::Describe(Class<EffectConfigurationList>& c) {
  c.Field("SubName", &EffectConfigurationList::SubName, Stored)
      .Field("SubEffect", &EffectConfigurationList::SubEffect, Stored);
}
