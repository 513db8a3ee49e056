#include "character/customise/CharacterCache.h"
#include "scripting/core/Coroutines.h"
#include "support/LuaTest.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;

class CharacterCacheTest : public LuaTest {
 protected:
  // A built character's entry, with a live template named after the variant.
  CharacterCache::Entry Store(const std::string& variant) {
    auto entry = std::make_shared<CharacterCacheInfo>();
    entry->ConfigPath = "chars/h_001/config";
    entry->Configuration = variant;
    entry->CharacterTemplate = &SceneObject::Create(variant);
    cache.CacheCharacter(entry);
    return entry;
  }

  std::string Variants() const {
    std::string names;
    for (const auto& entry : cache.GetInfos()) names += entry->Configuration + " ";
    return names;
  }

  CharacterCache cache;
};

TEST_F(CharacterCacheTest, TheFirstStoredIsEvictedWhateverWasLookedUpSince) {
  std::vector<CharacterCache::Entry> entries;
  for (const char* variant : {"m00v00", "m01v00", "m02v00", "m03v00", "m04v00"}) {
    entries.push_back(Store(variant));
    Frames(60);
  }
  ASSERT_TRUE(
      cache.GetCacheCharacterByConfig("chars/h_001/config", "m00v00", CharaterUseType::Battle));
  EXPECT_FALSE(
      cache.GetCacheCharacterByConfig("chars/h_001/config", "m00v00", CharaterUseType::UI));
  Store("m05v00");
  EXPECT_EQ(Variants(), "m01v00 m02v00 m03v00 m04v00 m05v00 ");
  EXPECT_FALSE(entries[0]->CharacterTemplate);
  EXPECT_TRUE(entries[0]->ConfigElements.empty());

  cache.SetMaxCache(2);
  Frames(60);
  Store("m06v00");
  EXPECT_EQ(Variants(), "m02v00 m03v00 m04v00 m05v00 m06v00 ");
  cache.Reset();
  cache.SetMaxCache(0);
  Store("m07v00");
  Store("m08v00");
  EXPECT_EQ(Variants(), "m08v00 ");
}

TEST_F(CharacterCacheTest, AnObjectLookupNeedsTheTemplatesName) {
  Store("m00v00");
  SceneObject& copy = SceneObject::Create("m00v00(Clone)");
  EXPECT_FALSE(cache.GetCacheCharacterByObject("chars/h_001/config", "m00v00", copy));
  copy.SetName("m00v00");
  EXPECT_TRUE(cache.GetCacheCharacterByObject("chars/h_001/config", "m00v00", copy));
  EXPECT_FALSE(cache.GetCacheCharacterByObject("chars/h_001/config", "m00v01", copy));
  Destroy(cache.GetInfos()[0]->CharacterTemplate.Get());
  EXPECT_FALSE(cache.GetCacheCharacterByObject("chars/h_001/config", "m00v00", copy));
}

TEST_F(CharacterCacheTest, ASweepStoppedMidwayLetsTheNextOneRun) {
  const Ref<RunningTask> sweep = Coroutines::Run(cache.UnloadCache());
  EXPECT_FALSE(cache.IsUnloadDone());
  Coroutines::StopCoroutine(sweep);
  EXPECT_TRUE(cache.IsUnloadDone());
  Coroutines::Run(cache.UnloadCache());
  EXPECT_FALSE(cache.IsUnloadDone());
  Frames(30);
  EXPECT_TRUE(cache.IsUnloadDone());
}

TEST(ModelCacheMapTest, OnlyTheSameModelOutsideTheSpecialRangeIsReskinned) {
  struct Case {
    const char* shown;
    const char* requested;
    bool reload;
  };
  for (const auto& [shown, requested, reload] :
       std::initializer_list<Case>{{"m01v00", "m01v02", false},
                                   {"m01v00", "m02v00", true},
                                   {"m01v00", "m01v10", true},
                                   {"", "m01v00", true},
                                   {"m01v00", "", true},
                                   {"m01v00", "m01", true},
                                   {"m1", "m01v00", true}}) {
    EXPECT_EQ(ModelCacheMap("a", shown, nullptr).IsNeedReload(requested), reload)
        << shown << " " << requested;
  }
}

}  // namespace
