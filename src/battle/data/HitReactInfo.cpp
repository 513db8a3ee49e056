/*
 * Describes the reaction to a hit, so that scripts can read and write it by field name. On the
 * native side HeroComponent::MarkHit fills in hitPoint and hitPointRot when an attack lands, just
 * before the attack's callback runs. The includes complete the effect, light and scene object
 * types, which the header only declares.
 */
#include "battle/data/HitReactInfo.h"

#include "render/effects/XEffectConfigObject.h"
#include "render/lighting/DynamicPointLightInstance.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

// A new member of HitReactInfo stays unknown to the class system until it gets a line here. The
// strings are what users of the type look the fields up by, so an odd one such as
// hitReactAniSuperMonter or freemonsterSelf has to keep its spelling unless its users change with
// it.
void HitReactInfo::Describe(Class<HitReactInfo>& c) {
  using Self = HitReactInfo;
  // There is no Base call, unlike in the asset types: the class derives straight from Shared and
  // is held by Ref from the attack definition.
  c.Constructor<>()
      .Field("hitPointRot", &Self::hitPointRot)
      .Field("hitPoint", &Self::hitPoint)
      .Field("cameraShake", &Self::cameraShake)
      .Field("cameraMonsterShake", &Self::cameraMonsterShake)
      .Field("hitAudio", &Self::hitAudio)
      .Field("canBlock", &Self::canBlock)
      .Field("canBlockDown", &Self::canBlockDown)
      .Field("canBreakArm", &Self::canBreakArm)
      .Field("blockFreeze", &Self::blockFreeze)
      .Field("blockFreezeSelf", &Self::blockFreezeSelf)
      .Field("hitReactAni", &Self::hitReactAni)
      .Field("airHitReactAni", &Self::airHitReactAni)
      .Field("hitEffects", &Self::hitEffects)
      .Field("dynamicLightInstance", &Self::dynamicLightInstance)
      .Field("freeze", &Self::freeze)
      .Field("freezeSelf", &Self::freezeSelf)
      .Field("freezehero", &Self::freezehero)
      .Field("freemonsterSelf", &Self::freemonsterSelf)
      .Field("airFreeze", &Self::airFreeze)
      .Field("airFreezeSelf", &Self::airFreezeSelf)
      .Field("airFreezeHero", &Self::airFreezeHero)
      .Field("airFreezeMonsterSelf", &Self::airFreezeMonsterSelf)
      .Field("hookEnable", &Self::hookEnable)
      .Field("monAtkEnable", &Self::monAtkEnable)
      .Field("isLastAttack", &Self::isLastAttack)
      .Field("shakeDelta", &Self::shakeDelta)
      .Field("cameraMod", &Self::cameraMod)
      .Field("cameraModDuration", &Self::cameraModDuration)
      .Field("flowHitReactAni", &Self::flowHitReactAni)
      .Field("monsterCameraShake", &Self::monsterCameraShake)
      .Field("bulletCameraShake", &Self::bulletCameraShake)
      .Field("canBlockMonster", &Self::canBlockMonster)
      .Field("ignInvulnerable", &Self::ignInvulnerable)
      .Field("breakSuperArmor", &Self::breakSuperArmor)
      .Field("canSendDamage", &Self::canSendDamage)
      .Field("hitReactAniMonster", &Self::hitReactAniMonster)
      .Field("hitReactAniSuperMonter", &Self::hitReactAniSuperMonter)
      .Field("hitMutiAniMonster", &Self::hitMutiAniMonster)
      .Field("hitBossAniMonster", &Self::hitBossAniMonster)
      .Field("hitReactAirMonster", &Self::hitReactAirMonster)
      .Field("stunConsume", &Self::stunConsume)
      .Field("hitEffectsMonster", &Self::hitEffectsMonster)
      .Field("freezeMonster", &Self::freezeMonster)
      .Field("freezeMonsterSelf", &Self::freezeMonsterSelf)
      .Field("monsterShakeDelta", &Self::monsterShakeDelta);
}
