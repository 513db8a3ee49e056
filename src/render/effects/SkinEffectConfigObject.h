/*
 * Plain data without logic: a list of effect configurations, made available to the engine under
 * the field name Effect.
 */
#pragma once

#include "character/customise/EffectConfiguration.h"
#include "velto/assets/Asset.h"

// The sets of bone-attached effects of a skin.
class SkinEffectConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<SkinEffectConfigObject>& c) {
    c.Base<DataAsset>().Field("Effect", &SkinEffectConfigObject::Effect);
  }

  std::vector<EffectConfigurationList> Effect;
};

class SkinEffectConfig final : public SkinEffectConfigObject {};
