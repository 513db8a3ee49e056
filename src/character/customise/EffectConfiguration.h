#pragma once

#include <string>
#include <vector>

#include "velto/core/Class.h"

// An effect that hangs on one of a customised character's bone anchors.
struct EffectConfiguration {
  static void Describe(velto::Class<EffectConfiguration>& c);

  std::string EffectPath;
  int BoneNog = 0;  // a HeroComponentBase::BoneNogType
};

// A named set of them.
struct EffectConfigurationList {
  static void Describe(velto::Class<EffectConfigurationList>& c);

  std::string SubName;
  std::vector<EffectConfiguration> SubEffect;
};
