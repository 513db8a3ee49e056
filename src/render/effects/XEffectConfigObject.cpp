/*
 * Describes an effect's settings to the engine, hands out its resource paths by index, and passes
 * its limit on to the effect manager. The limit is registered when the asset is enabled.
 */
#include "render/effects/XEffectConfigObject.h"

#include "render/effects/XEffectManager.h"

using namespace velto;

void XEffectConfigObject::Describe(Class<XEffectConfigObject>& c) {
  using Self = XEffectConfigObject;
  c.Base<DataAsset>()
      .Field("effectFiles", &Self::effectFiles)
      .Field("linkBone", &Self::linkBone)
      .Field("follow", &Self::follow)
      .Field("interrupt", &Self::interrupt)
      .Field("freezeByAnimation", &Self::freezeByAnimation)
      .Field("isIgnoreMorror", &Self::isIgnoreMorror)
      .Field("isBoss", &Self::isBoss)
      .Field("scaleParam", &Self::scaleParam)
      .Field("offsetParam", &Self::offsetParam)
      .Field("maxSameEffectCount", &Self::maxSameEffectCount)
      .Field("isDecideByStar", &Self::isDecideByStar)
      .Field("isDecideByEquipStar", &Self::isDecideByEquipStar)
      .Field("isDecideByFetter", &Self::isDecideByFetter)
      .Method("getRes(index)", &Self::getRes);
}

std::string XEffectConfigObject::getRes(int index) const {
  // std::ssize is signed, so the comparison with an int index works as written. Three files allow
  // 0 to 2, and an empty list allows no index.
  Require(index >= 0 && index < std::ssize(effectFiles), "there is no effect file {0}", index);
  return effectFiles[static_cast<std::size_t>(index)];
}

void XEffectConfigObject::OnEnabled() {
  // Zero or less means that this asset sets no limit, so the manager isn't called.
  if (maxSameEffectCount <= 0) return;
  for (const std::string& path : effectFiles) {
    // The limit goes to each path separately: 3 with two files allows 3 of each, not 3 together.
    XEffectManager::Instance().SetMaxEffectCount(path, maxSameEffectCount);
  }
}
