/*
 * Describes an attack definition to the class system, each field under the name of its member.
 * HeroComponent takes such an asset when an attack starts, places the attack box from its layout,
 * and on a hit reads the blur and damage fields and writes into hitReact. The final class takes
 * its fields from the base description.
 */
#include "battle/data/HeroAttackCheckPointObject.h"

#include "battle/projectile/BulletProperty.h"
#include "render/effects/XEffectConfigObject.h"
#include "velto/animation/AnimationClip.h"
#include "velto/core/Class.h"

using namespace velto;

void HeroAttackCheckPointObject::Describe(Class<HeroAttackCheckPointObject>& c) {
  using Self = HeroAttackCheckPointObject;
  // Only aniClip carries the Script flag. It is also a Handle where the other object fields are
  // Refs: the clip owns this asset, so a Ref back to it would let the two keep each other alive.
  c.Base<DataAsset>()
      .Constructor<>()
      .Field("AssetGUID", &Self::AssetGUID)
      .Field("attackName", &Self::attackName)
      .Field("bone", &Self::bone)
      .Field("position", &Self::position)
      .Field("rotation", &Self::rotation)
      .Field("range", &Self::range)
      .Field("rangeMonster", &Self::rangeMonster)
      .Field("rangeMonsterVector4", &Self::rangeMonsterVector4)
      .Field("attackRangeY", &Self::attackRangeY)
      .Field("rangeMonsterOffset", &Self::rangeMonsterOffset)
      .Field("AttackBoxOffsetX", &Self::AttackBoxOffsetX)
      .Field("AttackBoxOffsetY", &Self::AttackBoxOffsetY)
      .Field("AttackBoxWidth", &Self::AttackBoxWidth)
      .Field("AttackBoxHeight", &Self::AttackBoxHeight)
      .Field("IsAttackBoxFollowBone", &Self::IsAttackBoxFollowBone)
      .Field("blur", &Self::blur)
      .Field("blurDist", &Self::blurDist)
      .Field("blurStrength", &Self::blurStrength)
      .Field("blurFrame", &Self::blurFrame)
      .Field("dmgCurrent", &Self::dmgCurrent)
      .Field("dmgTotal", &Self::dmgTotal)
      .Field("dmgRate", &Self::dmgRate)
      .Field("hitReact", &Self::hitReact)
      .Field("checkType", &Self::checkType)
      .Field("attackRange", &Self::attackRange)
      .Field("attackSfx", &Self::attackSfx)
      .Field("attackSfxProp", &Self::attackSfxProp)
      .Field("attackSfxPropPVE", &Self::attackSfxPropPVE)
      .Field("simulation", &Self::simulation)
      .Field("delay", &Self::delay)
      .Field("aniClip", &Self::aniClip, Script)
      .Field("stringParam", &Self::stringParam)
      .Field("tackleTime", &Self::tackleTime)
      .Field("MissHitDisAttackWindow", &Self::MissHitDisAttackWindow)
      .Field("BuffIdSelf", &Self::BuffIdSelf)
      .Field("BuffTimeSelf", &Self::BuffTimeSelf)
      .Field("BuffIdTarget", &Self::BuffIdTarget)
      .Field("BuffTimeTarget", &Self::BuffTimeTarget);
}

// A field added to the base description reaches this type through Base, so nothing has to be
// repeated here except the constructor.
void HeroAttackCheckPoint::Describe(Class<HeroAttackCheckPoint>& c) {
  c.Base<HeroAttackCheckPointObject>().Constructor<>();
}
