/*
 * Declares the asset in which HeroComponent looks up an attack level's clips.
 */
#pragma once

#include <string>
#include <vector>

#include "velto/assets/Asset.h"

namespace velto {
class AnimationClip;
}

// Which clips of a fighter belong to each attack level.
class HeroAnimationsLinkConfigObject : public velto::DataAsset {
 public:
  struct AttackLevelAnimations {
    static void Describe(velto::Class<AttackLevelAnimations>& c);

    std::string AttackLevelName;
    std::vector<velto::Ref<velto::AnimationClip>> Animations;
  };

  static void Describe(velto::Class<HeroAnimationsLinkConfigObject>& c);

  // Searched from the front, and the first entry with the wanted name wins, so a later duplicate
  // is never reached.
  std::vector<AttackLevelAnimations> Links;
};

class HeroAnimationsLinkConfig final : public HeroAnimationsLinkConfigObject {};
