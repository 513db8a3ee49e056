/*
 * Checks the cache of built characters, the rule that decides between re-skinning and reloading,
 * and the loading of customization configs from JSON. The cache tests store entries with live
 * template objects and let frames pass, then look entries up by config or by object and watch
 * which are evicted. The config tests read assets back through Resources and compare their fields.
 */
#include "character/customise/CharacterCache.h"
#include "scripting/core/Coroutines.h"
#include "support/LuaTest.h"
#include "velto/assets/Resources.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;

class CharacterCacheTest : public LuaTest {
 protected:
  // A built character's entry, with a live template named after the variant.
  CharacterCache::Entry Store(const std::string& variant) {
    // The test shares ownership of the entry with the cache, so an evicted entry can still be
    // inspected. The template takes the variant as its name, which the lookup by object depends
    // on.
    auto entry = std::make_shared<CharacterCacheInfo>();
    entry->ConfigPath = "chars/h_001/config";
    entry->Configuration = variant;
    entry->CharacterTemplate = &SceneObject::Create(variant);
    cache.CacheCharacter(entry);
    return entry;
  }

  // Lists the variants in the cache's own order, with a space after each one, the last included.
  std::string Variants() const {
    std::string names;
    for (const auto& entry : cache.GetInfos()) names += entry->Configuration + " ";
    return names;
  }

  CharacterCache cache;
};

// The cache holds five. The lookup of m00v00 just before the sixth store does not save it: age of
// storing decides, not use, and eviction destroys the template. Lowering the limit to 2 does not
// shrink a full cache at once; the next store drops one entry and five remain. A limit of 0 still
// keeps the newest entry.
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

// The object must bear the template's exact name, so a "(Clone)" suffix makes the lookup miss. An
// entry whose template has been destroyed is no longer found, although it is still in the list.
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

// Stopping the coroutine must also clear the mark of a sweep in progress; otherwise IsUnloadDone()
// would stay false although nothing runs.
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

// A name is split into a model and a variant part: m01v00 to m01v02 keeps model m01 and can be
// re-skinned, while m02 is another model. v10 lies in the special range and forces a reload, and
// so does a name that is empty or incomplete on either side.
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

namespace {

using namespace velto;

using CustomizationConfigsTest = LuaTest;

// The paths omit the extension and differ in case from the files, and the requested type tells the
// hat's config from its template. The null material keeps its slot, so the size is 2. Of the two
// weights for head the later one, 4, wins. Two configurations share the name m00v00: FindFirst()
// gives the one with the parts, FindLast() the one with the effect.
TEST_F(CustomizationConfigsTest, AnElementKeepsItsPartMaterialsAndBonesFromItsFile) {
  AddResources({
      {"wardrobe/hat.template", R"({"children": [{"name": "brim"}]})"},
      {"wardrobe/felt.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
      {"wardrobe/Hat.asset", R"({
        "class": "CustomizationElementConfigWrap", "Name": "hat", "ElementTemplate": "wardrobe/hat",
        "SharedMaterials": ["wardrobe/felt", null], "BoneNames": ["hips", "head"],
        "SmrLocalToWorldMatrix": {"columns": [[2, 0, 0, 0], [0, 2, 0, 0], [0, 0, 2, 0], [0, 1, 0, 1]]},
        "BoneWeights": [{"BoneName": "head", "WeightIndex": 1}, {"BoneName": "hips", "WeightIndex": 0},
                        {"BoneName": "head", "WeightIndex": 4}]})"},
      {"wardrobe/Ken.asset", R"({
        "class": "CustomizationCharacterConfigWrap", "CharacterUIMainRootTemplate": "wardrobe/root",
        "CharacterConfigurations": [
          {"ConfiguarationName": "m00v00", "ElementPaths": ["wardrobe/hat"]},
          {"ConfiguarationName": "m00v00", "SubEffect": [{"EffectPath": "fx/glow", "BoneNog": 3}]}]})"},
  });
  const auto hat = Resources::Load<CustomizationElementConfig>("wardrobe/hat");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->Name, "hat");
  ASSERT_TRUE(hat->ElementTemplate);
  EXPECT_EQ(hat->ElementTemplate->GetTransform().GetChildCount(), 1);
  ASSERT_EQ(hat->SharedMaterials.size(), 2u);
  EXPECT_TRUE(hat->SharedMaterials[0]);
  EXPECT_TRUE(hat->GetMaterials(CharaterUseType::UI).empty());
  EXPECT_EQ(&hat->GetMaterials(CharaterUseType::Dialog), &hat->SharedMaterials);
  EXPECT_EQ(hat->SmrLocalToWorldMatrix[3][1], 1);
  EXPECT_EQ(hat->GenBoneWeightsDic(), (std::map<std::string, int>{{"head", 4}, {"hips", 0}}));

  const auto ken = Resources::Load<CustomizationCharacterConfig>("wardrobe/ken");
  ASSERT_TRUE(ken);
  EXPECT_EQ(ken->GetMainRootTemplate(CharaterUseType::UI), "wardrobe/root");
  EXPECT_TRUE(ken->GetMainRootTemplate(CharaterUseType::Battle).empty());
  EXPECT_EQ(ken->FindFirst("m00v00")->ElementPaths.size(), 1u);
  ASSERT_EQ(ken->FindLast("m00v00")->SubEffect.size(), 1u);
  EXPECT_EQ(ken->FindLast("m00v00")->SubEffect[0].BoneNog, 3);
  EXPECT_FALSE(ken->FindFirst("m00v01"));
}

}  // namespace
