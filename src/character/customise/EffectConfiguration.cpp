#include "character/customise/EffectConfiguration.h"

using namespace velto;

void EffectConfiguration::Describe(Class<EffectConfiguration>& c) {
  c.Field("EffectPath", &EffectConfiguration::EffectPath)
      .Field("BoneNog", &EffectConfiguration::BoneNog);
}

void EffectConfigurationList::Describe(Class<EffectConfigurationList>& c) {
  c.Field("SubName", &EffectConfigurationList::SubName)
      .Field("SubEffect", &EffectConfigurationList::SubEffect);
}
