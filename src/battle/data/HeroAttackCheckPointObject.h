#pragma once

#include <optional>
#include <string>

#include "battle/collision/RectBox.h"
#include "battle/data/HitReactInfo.h"
#include "velto/animation/HumanoidBone.h"
#include "velto/assets/Asset.h"
#include "velto/core/Handle.h"

namespace velto {
class AnimationClip;
}
class AttackSfxProperty;

// The definition of an attack, which a clip's attack events carry as their object. All those events
// share the one asset, and each writes its own data into it.
class HeroAttackCheckPointObject : public velto::DataAsset {
 public:
  enum class AttackCheckType { Normal, Bullet, Tornado, FlyProp, FlyTackle };
  enum class AttackRangeType { None, Middle, Lower, All };

  static void Describe(velto::Class<HeroAttackCheckPointObject>& c);

  BoxLayout GetLayout() const {
    return {AttackBoxOffsetX, AttackBoxOffsetY, AttackBoxWidth, AttackBoxHeight};
  }

  std::string AssetGUID;
  std::string attackName;
  velto::HumanoidBone bone = velto::HumanoidBone::Hips;  // for IsAttackBoxFollowBone
  velto::Vector3 position{0};  // of the check point, under the centre anchor
  velto::Quaternion rotation{0, 0, 0, 0};
  float range = 0;
  float rangeMonster = 2.5f;
  velto::Vector4 rangeMonsterVector4{2};
  float attackRangeY = 0;
  velto::Vector4 rangeMonsterOffset{0};
  int AttackBoxOffsetX = 0;  // in hundredths, like the next three
  int AttackBoxOffsetY = 0;
  int AttackBoxWidth = 0;  // half of it
  int AttackBoxHeight = 0;
  bool IsAttackBoxFollowBone = false;
  bool blur = false;  // a hit starts a burst of radial blur
  float blurDist = 0.1f;
  float blurStrength = 3.5f;
  int blurFrame = 3;
  int dmgCurrent = 1;  // which hit of dmgTotal this is
  int dmgTotal = 1;
  int dmgRate = 100;  // percent
  velto::Ref<HitReactInfo> hitReact;
  AttackCheckType checkType = AttackCheckType::Normal;
  AttackRangeType attackRange = AttackRangeType::None;
  velto::Ref<XEffectConfigObject> attackSfx;
  velto::Ref<AttackSfxProperty> attackSfxProp;
  velto::Ref<AttackSfxProperty> attackSfxPropPVE;
  bool simulation = false;
  float delay = 0;
  velto::Handle<velto::AnimationClip> aniClip;  // raised the event; it owns this asset
  std::optional<std::string> stringParam;
  float tackleTime = 0;
  bool MissHitDisAttackWindow = false;
  int BuffIdSelf = -1;
  float BuffTimeSelf = -1;
  int BuffIdTarget = -1;
  float BuffTimeTarget = -1;
};

class HeroAttackCheckPoint final : public HeroAttackCheckPointObject {
 public:
  static void Describe(velto::Class<HeroAttackCheckPoint>& c);
};

VELTO_ENUM(HeroAttackCheckPointObject::AttackCheckType, Normal, Bullet, Tornado, FlyProp,
           FlyTackle);
VELTO_ENUM(HeroAttackCheckPointObject::AttackRangeType, None, Middle, Lower, All);
