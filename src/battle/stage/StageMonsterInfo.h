#pragma once

#include <string>
#include <vector>

#include "velto/core/Ref.h"

// One wave of monsters.
class MonsterTriggerItem : public velto::Shared {
 public:
  static void Describe(velto::Class<MonsterTriggerItem>& c);

  // A new wave with the other's ids and delays, and nothing else of it.
  static velto::Ref<MonsterTriggerItem> Repeat(const MonsterTriggerItem& other);

  // From monster_string, such as "1001=0.5#1002", to the two lists. A piece that is no number
  // raises an Error, and the lists keep what came before it.
  void ParseString();
  // From the ids to monster_string; the delays are dropped.
  void ParseTemplate();

  std::string monster_string;
  bool isPause = false;
  std::vector<int> monsteridList;
  std::vector<float> delayTimeList;
  int nLoop = 1;
  float aboX = 999;
};

// A place on the stage that lets waves of monsters loose.
class MonsterTriggerObject : public velto::Shared {
 public:
  static void Describe(velto::Class<MonsterTriggerObject>& c);

  std::vector<int> getCacheMonsterIDs() const;
  // Replaces each wave that loops with that many single ones.
  void InitObject();

  int id = 0;
  float xPos = 0;
  int nType = 0;
  std::string monster_cache_string;
  std::vector<velto::Ref<MonsterTriggerItem>> monsterList;
  std::vector<int> monsterCacheIDList;
};

// The monster spawning of one stage.
class StageMonsterInfo : public velto::Shared {
 public:
  static void Describe(velto::Class<StageMonsterInfo>& c);

  int stageId = 0;
  int aiMode = 0;
  std::vector<velto::Ref<MonsterTriggerObject>> triggerList;
};
