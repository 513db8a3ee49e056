/*
 * Describes the settings of a battle scene to the class registry, as an asset and as a read-only
 * view for scripts. Single values of the view are properties, while the lists and pvpActiveInfo
 * are reached by get methods.
 */
#include "scripting/maps/SceneLevelConfigObject.h"

#include "velto/core/Class.h"

using namespace velto;

void SceneLevelConfigObject::Describe(Class<SceneLevelConfigObject>& c) {
  using Self = SceneLevelConfigObject;
  // The asset offers getObjectList beside its objectList field, under the same name as the view's
  // method, so a script can make that call on either one.
  c.Base<DataAsset>()
      .Constructor<>()
      .Field("configId", &Self::configId)
      .Field("scenePath", &Self::scenePath)
      .Field("sceneFileName", &Self::sceneFileName)
      .Field("renderSettingConfig", &Self::renderSettingConfig)
      .Field("playerPointX", &Self::playerPointX)
      .Field("enemyPointX", &Self::enemyPointX)
      .Field("objectList", &Self::objectList)
      .Field("monsterGenerateList", &Self::monsterGenerateList)
      .Field("battleInteractiveData", &Self::battleInteractiveData)
      .Field("battleLockList", &Self::battleLockList)
      .Field("pvpActiveInfo", &Self::pvpActiveInfo)
      .Method("getObjectList", [](Self& self) { return self.objectList; });
}

void LuaSceneLevelConfig::Describe(Class<LuaSceneLevelConfig>& c) {
  using Config = SceneLevelConfigObject;
  // Some script names differ from the fields behind them: getStageMonsterInfo reads
  // monsterGenerateList and getBattleBlockInfo reads battleLockList. Whoever renames a field must
  // leave these strings alone, or the scripts lose the method.
  c.Constructor<Object*>("asset")
      .Property("configId", &Read<&Config::configId>)
      .Property("scenePath", &Read<&Config::scenePath>)
      .Property("sceneFileName", &Read<&Config::sceneFileName>)
      .Property("playerPointX", &Read<&Config::playerPointX>)
      .Property("enemyPointX", &Read<&Config::enemyPointX>)
      .Property("renderSettingConfig", &Read<&Config::renderSettingConfig>)
      .Method("getObjectList", &Read<&Config::objectList>)
      .Method("getStageMonsterInfo", &Read<&Config::monsterGenerateList>)
      .Method("getBattleInteractiveData", &Read<&Config::battleInteractiveData>)
      .Method("getBattleBlockInfo", &Read<&Config::battleLockList>)
      .Method("getPvpActiveInfo", &Read<&Config::pvpActiveInfo>);
}
