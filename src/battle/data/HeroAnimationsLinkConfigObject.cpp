/*
 * Describes the attack level links as Stored fields: the list in the asset, and the name and clips
 * in each entry. AnimationClip.h is needed because the header only declares the clip class.
 */
#include "battle/data/HeroAnimationsLinkConfigObject.h"

#include "velto/animation/AnimationClip.h"
#include "velto/core/Class.h"

using namespace velto;

void HeroAnimationsLinkConfigObject::AttackLevelAnimations::Describe(
    Class<AttackLevelAnimations>& c) {
  c.Field("AttackLevelName", &AttackLevelAnimations::AttackLevelName, Stored)
      .Field("Animations", &AttackLevelAnimations::Animations, Stored);
}

void HeroAnimationsLinkConfigObject::Describe(Class<HeroAnimationsLinkConfigObject>& c) {
  c.Base<DataAsset>().Field("Links", &HeroAnimationsLinkConfigObject::Links, Stored);
}
