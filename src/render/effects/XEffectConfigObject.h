#pragma once

#include <string>
#include <vector>

#include "battle/fighter/HeroComponentBase.h"
#include "render/effects/XEffectComponent.h"
#include "velto/assets/Asset.h"

// Which effect a clip event spawns on a fighter, where, and how it follows and ends.
class XEffectConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<XEffectConfigObject>& c);

  // Raises an Error for an index outside effectFiles.
  std::string getRes(int index) const;

  void OnEnabled() override;

  std::vector<std::string> effectFiles{""};
  HeroComponentBase::BoneNogType linkBone = HeroComponentBase::BoneNogType::Center;
  XEffectComponent::EffectFollowType follow = XEffectComponent::EffectFollowType::Both;
  XEffectComponent::InterruptType interrupt = XEffectComponent::InterruptType::Destory;
  bool freezeByAnimation = true;
  bool isIgnoreMorror = false;
  bool isBoss = false;
  velto::Vector3 scaleParam{1, 1, 1};
  velto::Vector3 offsetParam{0, 0, 0};
  int maxSameEffectCount = 0;  // above 0, the limit for each path
  bool isDecideByStar = false;
  bool isDecideByEquipStar = false;
  bool isDecideByFetter = false;
};

class XEffectConfig final : public XEffectConfigObject {};
