/*
 * Declares what an attack does to its target: reaction animations, camera shakes, hit-stop
 * lengths, effects and block rules, with separate values for monsters. An attack definition holds
 * one by Ref, so a hit point written into it is seen by everyone who shares that object.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velto/core/Enum.h"
#include "velto/core/Quaternion.h"
#include "velto/core/Ref.h"

namespace velto {
class SceneObject;
}
class DynamicPointLightInstance;
class XEffectConfigObject;

// How the target of an attack reacts. The fighter writes the hit point; the rest is for the
// scripts. Every freeze counts frames of hit-stop.
class HitReactInfo : public velto::Shared {
 public:
  // clang-format off
  enum class HitReactAniType {
    // Add new values at the end. They count from 0, so an insertion before fukong1, now 16, would
    // renumber it and everything after it.
    None, SoftHit, HeavyHit, DownHit, AttackFly, TC2Hit, SkillSwoon, FastHit, LeftChestHit,
    RightChestHit, FrontChestHit, CrouchHit, CrouchAttackFly, CircleHit, HitFlow, LongHit, fukong1,
    fukong2, fukong3, zhanshaNormal, zhanshaBoss, TC2Hit2, BehindHit, RicochetHit, ClutchHit,
    BaTC2Hit, BaTC2Hit2
  };
  // Not interchangeable by number with the enum above: DownHit is 2 here and 3 there.
  enum class AirHitReactAniType {
    None, SoftHit, DownHit, DropHit, AttackFly, WelkinHit, WelkinHitAgain
  };
  // An index into the battle camera's list of shakes.
  enum class HitReactCamShakeType {
    // As the value serves as an index, the order has to match the camera's list: Heavy picks entry
    // 3 and PVE_large entry 9.
    None, Soft, Medium, Heavy, HitFocus, PVE_large01, PVE_large02, PVE_soft, PVE_medium, PVE_large
  };
  // clang-format on

  static void Describe(velto::Class<HitReactInfo>& c);

  // Four zeros are not a valid rotation; they stand until MarkHit writes the first hit.
  velto::Quaternion hitPointRot{0, 0, 0, 0};
  velto::Vector3 hitPoint{0};
  HitReactCamShakeType cameraShake = HitReactCamShakeType::None;
  HitReactCamShakeType cameraMonsterShake = HitReactCamShakeType::None;
  velto::Ref<velto::SceneObject> hitAudio;  // a sound template
  bool canBlock = true;
  bool canBlockDown = true;
  bool canBreakArm = false;
  int blockFreeze = 4;
  int blockFreezeSelf = 2;
  HitReactAniType hitReactAni = HitReactAniType::SoftHit;
  AirHitReactAniType airHitReactAni = AirHitReactAniType::SoftHit;
  std::vector<velto::Ref<XEffectConfigObject>> hitEffects;
  velto::Ref<DynamicPointLightInstance> dynamicLightInstance;
  // Passed to HeroComponent::Freeze, 4 frames become (4 + 1) * 33 = 165 ms.
  int freeze = 4;
  int freezeSelf = 4;
  int freezehero = 0;
  int freemonsterSelf = 0;
  int airFreeze = 4;
  int airFreezeSelf = 4;
  int airFreezeHero = 0;
  int airFreezeMonsterSelf = 0;
  bool hookEnable = false;
  bool monAtkEnable = true;
  bool isLastAttack = false;
  // HeroComponent::Freeze raises anything smaller to 0.03, so lowering this changes nothing there.
  float shakeDelta = 0.03f;
  std::optional<std::string> cameraMod;  // the name of a battle camera modifier
  float cameraModDuration = 0;           // seconds
  HitReactAniType flowHitReactAni = HitReactAniType::fukong1;
  HitReactCamShakeType monsterCameraShake = HitReactCamShakeType::None;
  HitReactCamShakeType bulletCameraShake = HitReactCamShakeType::None;
  bool canBlockMonster = true;
  bool ignInvulnerable = false;
  bool breakSuperArmor = false;
  bool canSendDamage = true;
  HitReactAniType hitReactAniMonster = HitReactAniType::SoftHit;
  HitReactAniType hitReactAniSuperMonter = HitReactAniType::SoftHit;
  HitReactAniType hitMutiAniMonster = HitReactAniType::fukong1;
  HitReactAniType hitBossAniMonster = HitReactAniType::FastHit;
  AirHitReactAniType hitReactAirMonster = AirHitReactAniType::None;
  float stunConsume = 1;
  std::vector<velto::Ref<XEffectConfigObject>> hitEffectsMonster;
  int freezeMonster = 2;
  int freezeMonsterSelf = 2;
  float monsterShakeDelta = 0.03f;
};

// These lists repeat the enumerators above, so a value added there has to be added here too.
VELTO_ENUM(HitReactInfo::HitReactAniType, None, SoftHit, HeavyHit, DownHit, AttackFly, TC2Hit,
           SkillSwoon, FastHit, LeftChestHit, RightChestHit, FrontChestHit, CrouchHit,
           CrouchAttackFly, CircleHit, HitFlow, LongHit, fukong1, fukong2, fukong3, zhanshaNormal,
           zhanshaBoss, TC2Hit2, BehindHit, RicochetHit, ClutchHit, BaTC2Hit, BaTC2Hit2);
VELTO_ENUM(HitReactInfo::AirHitReactAniType, None, SoftHit, DownHit, DropHit, AttackFly, WelkinHit,
           WelkinHitAgain);
VELTO_ENUM(HitReactInfo::HitReactCamShakeType, None, Soft, Medium, Heavy, HitFocus, PVE_large01,
           PVE_large02, PVE_soft, PVE_medium, PVE_large);
