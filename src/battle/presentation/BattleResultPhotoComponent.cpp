/*
 * Describes the photo layouts to scripts and hands out their list.
 */
#include "battle/presentation/BattleResultPhotoComponent.h"

#include "velto/scene/SceneObject.h"

using namespace velto;

void BattleResultPhotoComponent::Describe(Class<BattleResultPhotoComponent>& c) {
  using Self = BattleResultPhotoComponent;
  // The list is returned by value, but its elements are Refs, so the configs themselves are shared
  // with the caller.
  c.Base<ScriptBehaviour>().Field("configs", &Self::configs).Method("GetConfigs", [](Self& self) {
    return self.configs;
  });
}

void BattleResultPhotoConfig::Describe(Class<BattleResultPhotoConfig>& c) {
  using Self = BattleResultPhotoConfig;
  c.Constructor<>()
      .Field("key", &Self::key)
      .Field("position", &Self::position)
      .Field("scale", &Self::scale)
      .Field("bgColor", &Self::bgColor);
}
