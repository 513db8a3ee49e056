/*
 * Registers the placement data of interactive objects under string names. A config refers to a
 * template, holds an expression in disappearStyle, and keeps its material replacements in a list
 * behind a shared pointer. That list is registered as a property instead of a field: the member is
 * a pointer, and the getter and setter work on the vector behind it.
 */
#include "battle/stage/InteractiveConfig.h"

#include "velto/core/Class.h"
#include "velto/graphics/Material.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

// Registers the object reference and the name side by side; neither is derived from the other
// here.
void MaterialReplaceInfo::Describe(Class<MaterialReplaceInfo>& c) {
  using Self = MaterialReplaceInfo;
  c.Constructor<>()
      .Field("srcObj", &Self::srcObj)
      .Field("mat", &Self::mat)
      .Field("srcObj_name", &Self::srcObj_name);
}

void InteractiveObjectExpression::Describe(Class<InteractiveObjectExpression>& c) {
  using Self = InteractiveObjectExpression;
  c.Constructor<>()
      .Field("animationName", &Self::animationName)
      .Field("animationDelay", &Self::animationDelay)
      .Field("effectTemplate", &Self::effectTemplate)
      .Field("effectDelay", &Self::effectDelay)
      .Field("position", &Self::position)
      .Field("rotation", &Self::rotation)
      .Field("scale", &Self::scale);
}

void InteractiveConfig::Describe(Class<InteractiveConfig>& c) {
  using Self = InteractiveConfig;
  // The strings are the names that users of the registry see, so a member can be renamed as long
  // as its string stays; template_ appears as "template", a word C++ reserves. replaceMatInfo
  // reads as a copy, so changing the returned list leaves the config alone until the list is set
  // again. Setting writes through the shared pointer, so after a Clone a list set on either config
  // shows up in both.
  c.Constructor<>()
      .Field("id", &Self::id)
      .Field("collisionLv", &Self::collisionLv)
      .Field("template", &Self::template_)
      .Field("templateName", &Self::templateName)
      .Field("enabled", &Self::enabled)
      .Field("position", &Self::position)
      .Field("rotation", &Self::rotation)
      .Field("scale", &Self::scale)
      .Field("attrId", &Self::attrId)
      .Field("attrLv", &Self::attrLv)
      .Field("damageTriggerHp", &Self::damageTriggerHp)
      .Field("moveEnabled", &Self::moveEnabled)
      .Field("warningDelay", &Self::warningDelay)
      .Field("warningTime", &Self::warningTime)
      .Field("warningTips", &Self::warningTips)
      .Field("warningEx", &Self::warningEx)
      .Field("appearTime", &Self::appearTime)
      .Field("appearLockHero", &Self::appearLockHero)
      .Field("appearRandomRange", &Self::appearRandomRange)
      .Field("appearEx", &Self::appearEx)
      .Field("otherID", &Self::otherID)
      .Field("triggerLoopDelays", &Self::triggerLoopDelays)
      .Field("triggerLoopCount", &Self::triggerLoopCount)
      .Field("triggerTime", &Self::triggerTime)
      .Field("triggerRandom", &Self::triggerRandom)
      .Field("triggerCD", &Self::triggerCD)
      .Field("triggerEx", &Self::triggerEx)
      .Field("rangeBuffID", &Self::rangeBuffID)
      .Field("rangeBuffDistance", &Self::rangeBuffDistance)
      .Field("rangeBuffOffset", &Self::rangeBuffOffset)
      .Field("pickupAble", &Self::pickupAble)
      .Field("pickupBuffID", &Self::pickupBuffID)
      .Field("pickupBuffTime", &Self::pickupBuffTime)
      .Field("triggerRange", &Self::triggerRange)
      .Field("spawnMonster", &Self::spawnMonster)
      .Field("spawnExtraMonster", &Self::spawnExtraMonster)
      .Field("spawnInteractive", &Self::spawnInteractive)
      .Field("attackSkill", &Self::attackSkill)
      .Field("attackBulletCount", &Self::attackBulletCount)
      .Field("attackBulletSpeed", &Self::attackBulletSpeed)
      .Field("existenceTime", &Self::existenceTime)
      .Field("disappearStyle", &Self::disappearStyle)
      .Field("editObject", &Self::editObject)
      .Field("isOutWall", &Self::isOutWall)
      .Property(
          "replaceMatInfo", [](Self& self) { return *self.replaceMatInfo; },
          [](Self& self, const Replacements& list) { *self.replaceMatInfo = list; },
          Stored | Script)
      .Method("GetReplaceMatInfo", [](Self& self) { return *self.replaceMatInfo; })
      .Method("Clone", &Self::Clone)
      .Doc("Shallow: the clone shares the template, the expression and replaceMatInfo.");
}
