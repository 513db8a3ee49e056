/*
 * Holds what a battle scene needs to be set up, with the lists kept as Refs to objects that the
 * view's copies share.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/stage/BattleInteractiveData.h"
#include "battle/stage/BattleLockInfo.h"
#include "battle/stage/InteractiveConfig.h"
#include "battle/stage/PvpActiveInfo.h"
#include "battle/stage/StageMonsterInfo.h"
#include "render/lighting/RenderSettingsConfigObject.h"
#include "scripting/maps/ConfigView.h"

// The settings of one battle scene.
class SceneLevelConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<SceneLevelConfigObject>& c);

  int configId = 0;
  // Unset is a state of its own here, distinct from an empty text.
  std::optional<std::string> scenePath;
  std::optional<std::string> sceneFileName;
  velto::Ref<RenderSettingsConfigObject> renderSettingConfig;
  // The default points lie evenly about zero, from -1.5 to 1.5, and so 3 units apart.
  float playerPointX = -1.5f;
  float enemyPointX = 1.5f;
  std::vector<velto::Ref<InteractiveConfig>> objectList;
  std::vector<velto::Ref<StageMonsterInfo>> monsterGenerateList;
  std::vector<velto::Ref<BattleInteractiveData>> battleInteractiveData;
  std::vector<velto::Ref<BattleLockInfo>> battleLockList;
  // Made anew for each asset, so a fresh one has an object here and shares it with no other asset.
  velto::Ref<PvpActiveInfo> pvpActiveInfo = velto::Make<PvpActiveInfo>();
};

class SceneLevelConfig final : public SceneLevelConfigObject {};

class LuaSceneLevelConfig final : public ConfigView<SceneLevelConfigObject> {
 public:
  static void Describe(velto::Class<LuaSceneLevelConfig>& c);

  using ConfigView::ConfigView;
};
