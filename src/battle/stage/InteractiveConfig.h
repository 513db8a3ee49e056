/*
 * Holds the settings of one placed interactive object as data with defaults. Clone runs the
 * implicit copy constructor: numbers, strings and vectors become separate, while Ref and
 * shared_ptr members go on pointing to the source's objects. Changing enabled on a clone therefore
 * leaves the source alone, but changing a field inside its disappearStyle alters both.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/InteractiveTemplate.h"

namespace velto {
// Forward declarations are enough here, as both types appear only as arguments of Ref.
class Material;
class SceneObject;
}  // namespace velto

// A material to put on a part of an interactive object.
class MaterialReplaceInfo : public velto::Shared {
 public:
  static void Describe(velto::Class<MaterialReplaceInfo>& c);

  velto::Ref<velto::SceneObject> srcObj;
  velto::Ref<velto::Material> mat;
  std::string srcObj_name;
};

// How one moment of a placed object looks.
class InteractiveObjectExpression : public velto::Shared {
 public:
  static void Describe(velto::Class<InteractiveObjectExpression>& c);

  std::string animationName;
  float animationDelay = 0;
  velto::Ref<velto::SceneObject> effectTemplate;
  float effectDelay = 0;
  velto::Vector3 position{0};
  velto::Vector3 rotation{0};
  velto::Vector3 scale{1};
};

// One interactive object as it is placed on a stage.
class InteractiveConfig : public velto::Shared {
 public:
  static void Describe(velto::Class<InteractiveConfig>& c);

  using Replacements = std::vector<velto::Ref<MaterialReplaceInfo>>;

  // Shallow: the clone shares the template, the expression and the list of replacements.
  velto::Ref<InteractiveConfig> Clone() const { return velto::Make<InteractiveConfig>(*this); }

  // Clone copies this too, so a clone starts with the same id as its source.
  int id = 0;
  int collisionLv = 0;
  velto::Ref<InteractiveTemplate> template_;
  std::string templateName;
  bool enabled = true;
  velto::Vector3 position{0};
  velto::Vector3 rotation{0};
  velto::Vector3 scale{1};
  int attrId = 0;
  int attrLv = 1;
  float damageTriggerHp = 0;
  bool moveEnabled = false;
  float warningDelay = 0;
  float warningTime = 0;
  std::string warningTips;
  std::string warningEx;
  float appearTime = 0;
  bool appearLockHero = false;
  float appearRandomRange = 0;
  std::string appearEx;
  int otherID = 0;
  std::string triggerLoopDelays = "0";
  int triggerLoopCount = 1;
  float triggerTime = 0;
  int triggerRandom = 100;
  float triggerCD = 0;
  std::string triggerEx;
  int rangeBuffID = 0;
  float rangeBuffDistance = 0;
  velto::Vector3 rangeBuffOffset{0};
  bool pickupAble = true;
  int pickupBuffID = 0;
  int pickupBuffTime = 0;
  float triggerRange = 0;
  std::string spawnMonster;
  std::string spawnExtraMonster;
  int spawnInteractive = 0;
  int attackSkill = 0;
  float attackBulletCount = 0;
  float attackBulletSpeed = 0;
  float existenceTime = 0;
  // Built fresh for each new config, so two configs made by default do not share one.
  velto::Ref<InteractiveObjectExpression> disappearStyle =
      velto::Make<InteractiveObjectExpression>();
  // Starts as an empty list, not null, since the registered getter and setter dereference it
  // without a check. Giving a clone a new pointer detaches it; assigning to the list behind the
  // pointer does not.
  std::shared_ptr<Replacements> replaceMatInfo = std::make_shared<Replacements>();
  velto::Ref<velto::SceneObject> editObject;
  bool isOutWall = false;
};
