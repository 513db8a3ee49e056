/*
 * Loads map assets written as JSON and reads them from Lua, directly or through views that wrap an
 * asset. The tests check the defaults of missing fields, the parsing of wave strings, the
 * expansion of loops and the accesses that must raise errors.
 */
#include "support/LuaTest.h"

namespace {

using MapsTest = LuaTest;

TEST_F(MapsTest, ALevelReachesScriptsWithItsWavesLocksAndObjects) {
  AddResources({{"barrel.asset", R"({"class": "InteractiveTemplateConfig", "name": "Oil barrel",
                   "camp": "Enemy", "movePaths": [[1, 2, 3]], "deadStyle": {"audioName": "boom"}})"},
                {"docks.asset", R"({"class": "SceneLevelConfig", "configId": 7,
                   "renderSettingConfig": {"class": "RenderSettingsConfig", "FogDistEnd": 80},
                   "objectList": [{"template": "barrel", "replaceMatInfo": [{"srcObj_name": "lid"}]}],
                   "monsterGenerateList": [{"triggerList": [{"monster_cache_string": "4#5",
                     "monsterList": [{"nLoop": 0}, {"monster_string": "1001=0.5#1002", "nLoop": 3,
                                                    "isPause": true}]}]}],
                   "battleLockList": [{"stageId": 2, "blockList": [{"xPos": 12.5}]}]})"}});
  // Clone copies the number id but shares the style and the list, so changes made through the
  // clone show in placed. InitObject repeats a wave nLoop times: 0 leaves one and 3 gives three,
  // hence four waves. The repeats are separate objects and the last is not paused. Parsing a wave
  // beforehand does not double its ids. In '1001=0.5#1002' the missing delay counts as 0, and
  // ParseTemplate rebuilds the string without delays.
  Run(R"(
    local level = LuaSceneLevelConfig(Velto.Resources.Load('docks'))
    expectEqual({level.configId, level.playerPointX, level.renderSettingConfig.FogDistEnd}, {7, -1.5, 80})
    assert(level.scenePath == nil and level:getPvpActiveInfo().activeType == 1)
    expectEqual(level:getBattleBlockInfo()[1]:getBattleLockObject()[1].xPos, 12.5)

    local placed = level:getObjectList()[1]
    local kind = placed.template
    expectEqual({kind.name, kind.camp, kind.deadStyle.audioName}, {'Oil barrel', 2, 'boom'})
    expectEqual({kind.triggerComplete, kind:getMovePaths()[1].z}, {InteractiveState.Destory, 3})
    local clone = placed:Clone()
    clone.id, clone.disappearStyle.effectDelay = 9, 2
    clone.replaceMatInfo = {clone.replaceMatInfo[1], MaterialReplaceInfo()}
    expectEqual({placed.id, placed.disappearStyle.effectDelay, #placed:GetReplaceMatInfo()}, {0, 2, 2})

    local trigger = level:getStageMonsterInfo()[1]:getMonsterTriggerObject()[1]
    expectEqual(trigger:getCacheMonsterIDs(), {4, 5})
    local before = trigger:getMonsterList()
    before[2]:ParseString()
    trigger:InitObject()
    local waves = trigger:getMonsterList()
    assert(#waves == 4 and waves[1] == before[1] and waves[3] ~= waves[4] and not waves[4].isPause)
    expectEqual({waves[4]:getMonsterIDs(), waves[4]:getMonsterDelays()}, {{1001, 1002}, {0.5, 0}})
    waves[4]:ParseTemplate()
    expectEqual(waves[4].monster_string, '1001#1002')
    waves[4].nLoop = 2 ^ 31 - 1
    expectError('at most', trigger.InitObject, trigger))");
}

TEST_F(MapsTest, ABadWaveFailsAndKeepsWhatCameBefore) {
  AddResources({{"gap.asset", R"({"class": "SceneLevelConfig",
                   "monsterGenerateList": [{"triggerList": [{"monsterList": [null]}]}]})"}});
  // Entries are separated by # and a delay follows =. Parsing stops at the first bad entry and
  // keeps those before it, with as many delays as ids: '1#2=1,5' fails at the comma and keeps 1,
  // '1#2#3=4=5' keeps 1 and 2. An empty string is an error too.
  Run(R"(
    local trigger = Velto.Resources.Load('gap').monsterGenerateList[1].triggerList[1]
    expectError('empty entry', trigger.InitObject, trigger)

    for text, kept in pairs{[''] = 0, ['1#2x'] = 1, ['1#2=1,5'] = 1, ['1#2#3=4=5'] = 2, ['1#'] = 1} do
      local wave = MonsterTriggerItem()
      wave.monster_string = text
      expectError('is no', wave.ParseString, wave)
      expectEqual({#wave.monsteridList, #wave.delayTimeList}, {kept, kept})
    end)");
}

TEST_F(MapsTest, ViewsReadOnlyTheirOwnKindOfAsset) {
  AddResources(
      {{"one.asset", R"({"class": "ChapterMapConfig", "levelObjects": [{"levelId": 3}]})"}});
  // getLevelList returns a new table per call, so removing from one does not touch the next.
  // AreaEffects has 30 slots and shows an empty one as false, because nil would leave a hole and
  // make the length unreliable; a shorter list is filled up to 30.
  Run(R"(
    local chapter = LuaChapterMapConfig(Velto.Resources.Load('one'))
    table.remove(chapter:getLevelList())
    expectEqual({chapter.cameraViewMax, chapter:getLevelList()[1].levelId}, {40, 3})
    expectError('read only', function() chapter.rangeX = 1 end)

    local thread = ThreadMapConfigObject()
    thread.elements = {ThreadMapElement()}
    expectEqual(LuaThreadMapConfig(thread):getElements()[1].name, '[New Element]')
    expectError('holds no', function() return LuaMazeMapConfig(thread).width end)
    local weather = LuaWeatherConfigObject(nil)
    assert(weather:getMaterial() == nil)
    expectError('holds no', weather.isMulti, weather)

    local scene = Velto.SceneObject('Map')
    local map = scene:AddComponent(ThreadMap)
    expectEqual({#map.AreaEffects, map.AreaEffects[1]}, {30, false})
    map.AreaEffects = {false, scene}
    local slots = map.AreaEffects
    slots[30] = scene
    map.AreaEffects = slots
    slots = map.AreaEffects
    assert(#slots == 30 and not slots[1] and slots[2] == scene and slots[30] == scene))");
}

}  // namespace
