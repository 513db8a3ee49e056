/*
 * Turns compact text into lists of monster ids and delays, and unrolls looping waves. ParseString
 * fills the two parallel lists of a wave, ParseTemplate writes the ids back as text, and
 * InitObject replaces a looping wave with copies that Repeat makes from the lists. A looping wave
 * given as text therefore has to be parsed before InitObject runs, as the copies do not carry the
 * text.
 */
#include "battle/stage/StageMonsterInfo.h"

#include "velto/core/Class.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

// Bounds what a mistyped nLoop can allocate, since each repetition is an object of its own.
constexpr std::size_t kMostWaves = 10000;

// ParseInt gives an empty optional for text it cannot read, so Require has to come before the
// dereference.
int ParseMonsterId(std::string_view text) {
  const std::optional<int> id = ParseInt(text);
  Require(id, "\"{0}\" is no monster id", text);
  return *id;
}

float ParseDelay(std::string_view text) {
  const std::optional<float> delay = ParseFloat(text);
  Require(delay, "\"{0}\" is no delay", text);
  return *delay;
}

}  // namespace

void MonsterTriggerItem::Describe(Class<MonsterTriggerItem>& c) {
  using Self = MonsterTriggerItem;
  // Repeat is registered as a constructor beside the default one, so a wave built from another
  // this way also takes over only ids and delays.
  c.Constructor<>()
      .Field("monster_string", &Self::monster_string)
      .Field("isPause", &Self::isPause)
      .Field("monsteridList", &Self::monsteridList)
      .Field("delayTimeList", &Self::delayTimeList)
      .Field("nLoop", &Self::nLoop)
      .Field("aboX", &Self::aboX)
      .Method("getMonsterIDs", [](Self& self) { return self.monsteridList; })
      .Method("getMonsterDelays", [](Self& self) { return self.delayTimeList; })
      .Constructor("other", &Self::Repeat)
      .Method("ParseString", &Self::ParseString)
      .Method("ParseTemplate", &Self::ParseTemplate);
}

void MonsterTriggerObject::Describe(Class<MonsterTriggerObject>& c) {
  using Self = MonsterTriggerObject;
  c.Constructor<>()
      .Field("id", &Self::id)
      .Field("xPos", &Self::xPos)
      .Field("nType", &Self::nType)
      .Field("monster_cache_string", &Self::monster_cache_string)
      .Field("monsterList", &Self::monsterList)
      .Field("monsterCacheIDList", &Self::monsterCacheIDList)
      .Method("getMonsterList", [](Self& self) { return self.monsterList; })
      .Method("getCacheMonsterIDs", &Self::getCacheMonsterIDs)
      .Method("InitObject", &Self::InitObject);
}

void StageMonsterInfo::Describe(Class<StageMonsterInfo>& c) {
  using Self = StageMonsterInfo;
  c.Constructor<>()
      .Field("stageId", &Self::stageId)
      .Field("aiMode", &Self::aiMode)
      .Field("triggerList", &Self::triggerList)
      .Method("getMonsterTriggerObject", [](Self& self) { return self.triggerList; });
}

// The copy starts from the defaults, so it has nLoop 1, isPause false and aboX 999 whatever the
// other holds.
Ref<MonsterTriggerItem> MonsterTriggerItem::Repeat(const MonsterTriggerItem& other) {
  auto wave = Make<MonsterTriggerItem>();
  wave->monsteridList = other.monsteridList;
  wave->delayTimeList = other.delayTimeList;
  return wave;
}

void MonsterTriggerItem::ParseString() {
  monsteridList.clear();
  delayTimeList.clear();
  for (const std::string& piece : Split(monster_string, '#')) {
    // "1001=0.5" gives two parts, id 1001 and delay 0.5. With any other number of parts the whole
    // piece goes to the id parser, so "1001=1=2" raises an Error instead of being cut short.
    const std::vector<std::string> parts = Split(piece, '=');
    const bool hasDelay = parts.size() == 2;
    const int id = ParseMonsterId(hasDelay ? parts[0] : piece);
    // Both numbers are parsed before either list has grown, so a bad piece adds to neither and an
    // index means the same monster in both.
    delayTimeList.push_back(hasDelay ? ParseDelay(parts[1]) : 0);
    monsteridList.push_back(id);
  }
}

// Ids 1001 and 1002 become "1001#1002"; parsing that again gives both a delay of 0.
void MonsterTriggerItem::ParseTemplate() {
  monster_string.clear();
  for (const int id : monsteridList) {
    if (!monster_string.empty()) monster_string += '#';
    monster_string += std::to_string(id);
  }
}

std::vector<int> MonsterTriggerObject::getCacheMonsterIDs() const {
  if (monster_cache_string.empty()) return {};
  std::vector<int> ids;
  for (const std::string& piece : Split(monster_cache_string, '#'))
    ids.push_back(ParseMonsterId(piece));
  return ids;
}

// The waves are collected in a new list, so an Error leaves monsterList as it was. A second call
// changes nothing, because the unrolled waves have nLoop 1.
void MonsterTriggerObject::InitObject() {
  std::vector<Ref<MonsterTriggerItem>> waves;
  for (const Ref<MonsterTriggerItem>& wave : monsterList) {
    Require(wave, "monsterList has an empty entry");
    // Zero and negative counts land here too: the wave is kept once, as the same object with all
    // its fields.
    if (wave->nLoop <= 1) {
      waves.push_back(wave);
      continue;
    }
    // Tested before the copies are made: with 9998 waves collected, nLoop 2 passes at 10000 and
    // nLoop 3 fails at 10001. nLoop is above 1 here, so its conversion to unsigned cannot wrap.
    Require(waves.size() + wave->nLoop <= kMostWaves, "a trigger has at most {0} waves",
            kMostWaves);
    for (int i = 0; i < wave->nLoop; ++i) waves.push_back(MonsterTriggerItem::Repeat(*wave));
  }
  monsterList = std::move(waves);
}
