/*
 * Describes a kind of interactive object in one large record that InteractiveConfig refers to for
 * each placed object. The look and sound of each moment sit in separate InteractiveExpression
 * objects, which the template holds by reference. Several settings, among them triggerRange,
 * triggerTime and attackSkill, exist in both the template and the config, and neither class merges
 * or ranks the two values.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/data/HitReactInfo.h"
#include "battle/stage/InteractiveEnums.h"
#include "ui/tween/TweenEnums.h"
#include "velto/assets/Asset.h"
#include "velto/core/Class.h"

namespace velto {
class SceneObject;
}

// How one moment in the life of a kind of interactive object looks and sounds.
class InteractiveExpression : public velto::Shared {
 public:
  static void Describe(velto::Class<InteractiveExpression>& c);

  std::string animationName;
  float animationDelay = 0;
  std::string audioName;
  float audioDelay = 0;
  // Starts null, as effectObject does, so a default expression refers to no effect.
  velto::Ref<velto::SceneObject> effectTemplate;
  float effectDelay = 0;
  float effectTime = 0;
  velto::Vector3 position{0};
  velto::Vector3 rotation{0};
  // One and not zero, since a scale of 0 would shrink whatever it is applied to down to nothing.
  velto::Vector3 scale{1};
  bool global = false;
  bool destroyEffect = false;
  velto::Ref<velto::SceneObject> effectObject;
  std::string note;
};

// One kind of interactive object. The scripts apply every rule; this only stores them.
class InteractiveTemplate : public velto::DataAsset {
 public:
  static void Describe(velto::Class<InteractiveTemplate>& c);

  std::string name;
  std::string desc;
  velto::Ref<velto::SceneObject> objectTemplate;
  velto::Ref<velto::SceneObject> objectReference;
  InteractiveBattleCampType camp = InteractiveBattleCampType::Neutral;
  bool receiveDamage = false;
  // The style fields of this class are all built this way, so they start as real objects and not
  // as null. The initializer runs for each instance, so two new templates do not share a style.
  velto::Ref<InteractiveExpression> damageStyle = velto::Make<InteractiveExpression>();
  // Unlike the styles, the effect and scene object references start null and have to be tested
  // before use.
  velto::Ref<XEffectConfigObject> damageEffect;
  bool damageTrigger = false;
  bool timeOutDamage = false;
  float damageTriggerTime = 0;
  // The completion states differ in their defaults: Standby here, Pause for moveComplete, and
  // Destory for triggerComplete and triggerLimitComplete.
  InteractiveState damageTriggerComplete = InteractiveState::Standby;
  velto::Ref<InteractiveExpression> damageTriggerStyle = velto::Make<InteractiveExpression>();
  bool isObstacle = false;
  InteractiveBattleTargetType obstacleTarget = InteractiveBattleTargetType::All;
  float obstacleRadius = 0;
  std::string standAnimation;
  std::string runAnimation;
  InteractiveMoveType moveType = InteractiveMoveType::None;
  bool isApplyDirection = false;
  InteractiveBattleTargetType moveTarget = InteractiveBattleTargetType::Enemy;
  float moveSpeed = 0;
  XEase moveEase = XEase::Linear;
  float moveStartDelay = 0;
  bool moveLoop = false;
  bool moveRestart = false;
  bool moveLookTarget = false;
  // One of five flags that start true, with isBlockByLevellock, moveOutUseLookAt, hpVisable and
  // isDestroyAfterOk. A template has to turn these off by name; the other flags start false.
  bool moveInRunning = true;
  float moveRange = 0;
  float moveTriggerRange = 99;
  InteractiveState moveComplete = InteractiveState::Pause;
  // Empty by default, so code that takes the first point has to test the size.
  std::vector<velto::Vector3> movePaths;
  bool isBlockByLevellock = true;
  velto::Ref<InteractiveExpression> warningStyle = velto::Make<InteractiveExpression>();
  InteractiveAppearType appearType = InteractiveAppearType::Time;
  InteractiveTimeStep appearStep = InteractiveTimeStep::GameStart;
  velto::Vector3 appearOffset{0};
  velto::Vector3 appearScale{1};
  velto::Ref<InteractiveExpression> appearStyle = velto::Make<InteractiveExpression>();
  velto::Ref<InteractiveExpression> standbyStyle = velto::Make<InteractiveExpression>();
  // Auto is not the zero value of its enum, so a template filled with zeros would differ from a
  // default one.
  InteractiveTriggerType triggerType = InteractiveTriggerType::Auto;
  InteractiveBattleTargetType triggerTargetType = InteractiveBattleTargetType::None;
  velto::Ref<InteractiveExpression> triggerStyle = velto::Make<InteractiveExpression>();
  bool triggerWarning = false;
  float triggerWarningTime = 0;
  velto::Ref<InteractiveExpression> triggerWarningStyle = velto::Make<InteractiveExpression>();
  float triggerRange = 0;
  // Empty here, while the InteractiveConfig field of the same name starts as "0", so code that
  // reads both has to cope with either form.
  std::string triggerLoopDelays;
  int triggerLoopCount = 1;
  float triggerTime = 0;
  int triggerRandom = 100;
  InteractiveState triggerComplete = InteractiveState::Destory;
  float triggerCompleteDelay = 0;
  int triggerLimitCount = 0;
  InteractiveState triggerLimitComplete = InteractiveState::Destory;
  InteractiveAttackType attackType = InteractiveAttackType::None;
  InteractiveBattleTargetType attackTargetType = InteractiveBattleTargetType::None;
  velto::Ref<InteractiveExpression> attackStyle = velto::Make<InteractiveExpression>();
  float attackRangeRadiusX = 0;
  float attackRangeRadiusZ = 0;
  float attackRangeRadiusY = 0;
  float attackRangeOffset = 0;
  float attackValidDistance = 0;
  float attackDelay = 0;
  float attackDamageDelay = 0;
  int attackCount = 0;
  std::string attackAnimation;
  velto::Ref<velto::SceneObject> attackEffect;
  float attackInterval = 0;
  // A list beside the single attackInterval. Both can be filled at once, and nothing in this class
  // keeps them in step with each other or with attackCount.
  std::vector<float> attackIntervals;
  int attackSkill = 0;
  // The reaction enums are nested in HitReactInfo, and a nested type cannot be forward declared
  // from outside its class, so that header has to be included in full.
  HitReactInfo::HitReactAniType attackReact = HitReactInfo::HitReactAniType::SoftHit;
  HitReactInfo::HitReactAniType finalattackReact = HitReactInfo::HitReactAniType::SoftHit;
  HitReactInfo::AirHitReactAniType airReact = HitReactInfo::AirHitReactAniType::DownHit;
  int attackReactEffect = 0;
  velto::Ref<XEffectConfigObject> attackReactEffectConfig;
  float attackBulletCount = 0;
  float attackBulletSpeed = 0;
  velto::Ref<InteractiveExpression> attackBulletStyle = velto::Make<InteractiveExpression>();
  HitReactInfo::HitReactCamShakeType normalAttackCamShake =
      HitReactInfo::HitReactCamShakeType::None;
  HitReactInfo::HitReactCamShakeType lastAttackCamShake = HitReactInfo::HitReactCamShakeType::None;
  HitReactInfo::HitReactCamShakeType hitCamShake = HitReactInfo::HitReactCamShakeType::None;
  velto::Ref<XEffectConfigObject> hitEffect;
  velto::Ref<velto::SceneObject> hitAudio;
  // An InteractiveExpression, whereas disappearStyle in InteractiveConfig is an
  // InteractiveObjectExpression, which has no audio, effect time or note. One cannot be assigned
  // to the other.
  velto::Ref<InteractiveExpression> disappearStyle = velto::Make<InteractiveExpression>();
  velto::Ref<InteractiveExpression> deadStyle = velto::Make<InteractiveExpression>();
  velto::Ref<InteractiveExpression> PredeadStyle = velto::Make<InteractiveExpression>();
  bool moveOut = false;
  float moveOutTime = 0;
  velto::Vector3 moveOutPosition{0};
  bool moveOutUseLookAt = true;
  velto::Ref<InteractiveExpression> moveOutStyle = velto::Make<InteractiveExpression>();
  // Shares its type with attackDir but starts at another value, Upper against Middle, so mixing
  // the two up would still compile.
  AttackRangeType attackRange = AttackRangeType::Upper;
  bool isIgnCampSetting = false;
  AttackRangeType attackDir = AttackRangeType::Middle;
  bool isShowWarn = false;
  float warnOffset = 0;
  velto::Vector3 generateScale{1};
  int battleItemId = 0;
  float delayPick = 0;
  // Starts below zero, so the default can be told apart from a setting of 0.
  float autoPick = -1;
  bool hpVisable = true;
  float hpOffset = 1.8f;
  float hpOffsetx = 0;
  bool isSave = false;
  bool breakArmor = false;
  bool monAtkEnable = false;
  bool isDestroyAfterOk = true;
  float deadDelay = 0;
  bool isProtectTarget = false;
  bool isShowHead = false;
  bool dropGold = false;
  bool hitStop = false;
  float hitStopDurtion = 0;
  velto::Ref<velto::SceneObject> hitStopEffect;
  velto::Vector3 hitStopOffset{0};
  bool canBeBlock = false;
  bool useSkillNotHit = false;
  int deadSkill = 0;
  int SkillAttackType = 0;
  bool isApplyPlayAniamtion = false;
  bool isRepeatPlayHitAnimation = false;
  velto::Vector3 returnStandOffset{0};
  int returnStandLimit = 0;
  bool isApplyPlayerAttr = false;
  bool isAttrInhereFromCaster = false;
  InteractiveMoveTrigger moveTrigger = InteractiveMoveTrigger::All;
  // Starts as Target, unlike moveTarget, which starts as Enemy; the two are set independently.
  InteractiveBattleTargetType moveTriggerTarget = InteractiveBattleTargetType::Target;
  float triggerMoveRangeX = 0;
  float triggerMoveRangeY = 0;
  float triggerMoveRangeZ = 0;
  bool ignClamp = false;
  std::string attackEnemyAudio;
};

// Adds no data: the fields and their defaults come from the base. It is a type of its own with its
// own Describe, so it can be registered separately, and final keeps other classes from deriving
// from it.
class InteractiveTemplateConfig final : public InteractiveTemplate {
 public:
  static void Describe(velto::Class<InteractiveTemplateConfig>& c);
};
