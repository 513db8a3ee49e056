/*
 * Builds characters from JSON templates and configs through the Lua interface of
 * CustomizeCharacter and checks the resulting scene. Two kinds of build are covered: a model whose
 * parts are swapped in place, and a main root onto whose bones skinned parts are combined into one
 * mesh. Loads answer through callbacks, so a test starts one, runs frames until got has an entry,
 * then inspects it. Finished builds go into a static cache shared by the tests, which SetUp()
 * therefore resets. Later tests destroy objects or restart the script machine during a load and
 * require the next load to succeed.
 */
#include "character/customise/CustomizeCharacter.h"
#include "support/LuaTest.h"
#include "velto/core/Text.h"
#include "velto/scene/Scene.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;

// An identity bind pose, written as columns, adds no offset of its own between a mesh and its
// bones.
constexpr const char* kIdentity = R"({"columns": [[1,0,0,0],[0,1,0,0],[0,0,1,0],[0,0,0,1]]})";

// A character of two renderers, "hat" and "body", whose hat a part replaces; its root twin of two
// bones, dressed by two skinned parts; a findable effect on the head; and a redirect to h_002.
class CustomizeCharacterTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // One triangle with two bones: the first vertex follows bone 1 and the others bone 0. The
    // index 1 makes it visible whether combining shifts the indices of a later part.
    const std::string part = std::string(R"({"class": "Mesh", "vertices": [[0,0,0],[1,0,0],[0,1,0]],
        "triangles": [0, 1, 2], "bindPoses": [)") +
                             kIdentity + ", " + kIdentity + R"(],
        "boneWeights": [{"boneIndex0": 1, "weight0": 1}, {"weight0": 1}, {"weight0": 1}]})";
    // The model's m00v00 replaces the hat, dresses the body and hangs two effects: BoneNog 7 finds
    // the head, while 0 has no anchor. The body has a simple set of materials, but the hat has
    // none. In the rooted config, torso and legs share the triangle but name different bones, and
    // the tail they ask for is inactive in the root. The Combines entry sends m01v10 to the folder
    // h_002.
    AddResources({
        {"mats/felt.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
        {"mats/plain.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
        {"parts/tri.asset", part},
        {"parts/hat.template",
         R"({"children": [{"name": "crown", "components": [{"class": "MeshRenderer"}]}]})"},
        {"parts/skin.template",
         R"({"components": [{"class": "SkinnedMeshRenderer", "sharedMesh": "parts/tri"}]})"},
        {"fx/tovark_glow.template", "{}"},
        {"fx/spark.template", "{}"},
        {"chars/h_001/model.template",
         R"({"components": [{"class": "AliveData", "nogPoint": {"head": "./head"}},
           {"class": "SimpleAlive"}], "children": [
           {"name": "head"}, {"name": "hat", "components": [{"class": "MeshRenderer"}]},
           {"name": "body", "components": [{"class": "MeshRenderer"}]}]})"},
        {"chars/h_001/simple_model.template", R"({"extends": "chars/h_001/model"})"},
        {"chars/h_002/config.asset", R"({"class": "CustomizationCharacterConfigWrap"})"},
        {"chars/h_002/model.template", R"({"children": [{"name": "other"}]})"},
        {"chars/h_001/root.template",
         R"({"components": [{"class": "AliveData", "nogPoint": {"head": "./model/head"}},
           {"class": "SimpleAlive"}], "children": [{"name": "model", "children": [
           {"name": "hips"}, {"name": "head"}, {"name": "tail", "active": false}]}]})"},
        {"chars/h_001/hat.asset", R"({"class": "CustomizationElementConfigWrap", "Name": "hat",
           "ElementTemplate": "parts/hat", "SharedMaterials": ["mats/felt"]})"},
        {"chars/h_001/body.asset", R"({"class": "CustomizationElementConfigWrap", "Name": "body",
           "SharedMaterials": ["mats/felt"], "SimpleSharedMaterials": ["mats/plain"]})"},
        {"chars/h_001/torso.asset", R"({"class": "CustomizationElementConfigWrap", "Name": "torso",
           "ElementTemplate": "parts/skin", "BoneNames": ["hips", "head"],
           "SharedMaterials": ["mats/felt"], "SimpleSharedMaterials": ["mats/plain"]})"},
        {"chars/h_001/legs.asset", R"({"class": "CustomizationElementConfigWrap", "Name": "legs",
           "ElementTemplate": "parts/skin", "BoneNames": ["head", "tail"],
           "SharedMaterials": ["mats/felt", "mats/plain"]})"},
        {"chars/h_001/config.asset", R"({"class": "CustomizationCharacterConfigWrap",
           "CharacterConfigurations": [
             {"ConfiguarationName": "m00v00", "ElementPaths": ["chars/h_001/hat", "chars/h_001/body"],
              "SubEffect": [{"EffectPath": "fx/tovark_glow", "BoneNog": 7},
                            {"EffectPath": "fx/spark", "BoneNog": 0}]},
             {"ConfiguarationName": "m00v01", "ElementPaths": ["chars/h_001/body"]},
             {"ConfiguarationName": "m00v02", "SubEffect": [{"EffectPath": "fx/missing", "BoneNog": 7},
                                                          {"EffectPath": "fx/spark", "BoneNog": 7}]}]})"},
        {"chars/h_001/rooted.asset", R"({"class": "CustomizationCharacterConfigWrap",
           "CharacterMainRootTemplate": "chars/h_001/root",
           "CharacterUIMainRootTemplate": "chars/h_001/root",
           "CharacterConfigurations": [
             {"ConfiguarationName": "m00v00", "ElementPaths": ["chars/h_001/torso", "chars/h_001/legs"],
              "SubEffect": [{"EffectPath": "fx/tovark_glow", "BoneNog": 7}]}]})"},
        {"chars/h_001/CustomizationConfig.asset", R"({"class": "CustomizationConfigWrap",
           "Combines": [{"CustomizationConfigPath": "Chars/H_002/Config", "ConfiguarationName": "m01v10"}]})"},
    });
    // keep() stores false when the callback brings no character. So got.x ~= nil tells that the
    // answer has come, and got.x itself whether there is a character. The names() helper writes
    // '-' for an empty place in a list.
    Run(R"(
      CC = CustomizeCharacter
      CC.ResetCache() -- of the templates that earlier tests' engines took with them
      got = {}
      function keep(name) return function(character) got[name] = character or false end end
      function names(list) local out = {} for i, o in ipairs(list) do out[i] = o and o.name or '-' end return out end
    )");
  }
};

// The first load passes an empty variant, yet the second finds it in the cache as m00v00, the
// first configuration of the file. A cache hit calls back before LoadCharacterAsync() returns, and
// it delivers a copy with its effect on its own head. The single child of Darozoro is the template
// kept for such copies.
TEST_F(CustomizeCharacterTest, APlainBuildSwapsPartsDressesHangsEffectsAndIsCopiedNextTime) {
  Run("CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', '', keep('first'))");
  FramesUntil("got.first ~= nil");
  Run(R"(
    local c = got.first
    expectEqual(c.transform.position, V3 and V3(1000, 0, 0) or Velto.Vector3(1000, 0, 0))
    local hat = c.transform:Find('hat')
    assert(hat:Find('crown'), 'the part replaced the hat')
    expectEqual(c.transform:Find('body'):GetComponent(Velto.MeshRenderer).sharedMaterials[1].name, 'felt')
    local glow = CC.GetBoneEffect(c)
    assert(glow and glow.transform.parent == c.transform:Find('head'), 'the effect hangs on the head')
    expectEqual(glow.transform.localPosition, Velto.Vector3(0, 0, 0))
    assert(c.transform:Find('spark(Clone)').parent == c.transform, 'no anchor: the root')
    local darozoro = Velto.SceneObject.Find('Darozoro')
    expectEqual(darozoro.transform.childCount, 1)

    local answered
    CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', 'm00v00',
                          function(copy) answered = copy end)
    assert(answered and answered ~= c, 'the cache answers inside the call')
    expectEqual(answered.transform.position, Velto.Vector3(1000, 0, 0))
    assert(CC.GetBoneEffect(answered).transform.parent == answered.transform:Find('head'))
  )");
}

// The variant stays m00v00, so the change from felt to plain shows that a re-skin uses the simple
// set. Exactly one glow may remain, counted with inactive objects included: the old effects have
// to go when the new ones arrive. An empty variant changes nothing and hands back the same
// character inside the call.
TEST_F(CustomizeCharacterTest, AReskinChangesSimpleMaterialsAndLeavesOneSetOfEffects) {
  Run("CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', '', keep('c'))");
  FramesUntil("got.c ~= nil");
  Run("CC.RefreshCutomization(got.c, 'chars/h_001/config', 'm00v00', keep('again'))");
  FramesUntil("got.again ~= nil");
  // Gives effects that were marked for destruction a frame to disappear before they are counted.
  Frames(1);
  Run(R"(
    local c = got.again
    expectEqual(c.transform:Find('body'):GetComponent(Velto.MeshRenderer).sharedMaterials[1].name, 'plain')
    local count = 0
    for _, t in ipairs(c:GetComponentsInChildren(Velto.Transform, true)) do
      if t.name == 'tovark_glow(Clone)' then count = count + 1 end
    end
    expectEqual(count, 1)
    local now
    CC.RefreshCutomization(c, 'chars/h_001/config', '', function(o) now = o end)
    assert(now == c, 'an empty variant calls back at once')
  )");
  // Of four effects the first is missing: none spawns, and the re-skin still calls back.
  Run("got.third = nil; CC.RefreshCutomization(got.c, 'chars/h_001/config', 'm00v02', "
      "keep('third'))");
  FramesUntil("got.third ~= nil");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Can't load a effect in hero: ")));
}

// The character is already cached, so got.copy is set when the next line of the same script uses
// it. The new effects must hang on the copy's head, not on that of the first character or of the
// stored template.
TEST_F(CustomizeCharacterTest, ACopyOfACachedCharacterHangsItsNewEffectsOnItsOwnAnchors) {
  Run("CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', '', keep('first'))");
  FramesUntil("got.first ~= nil");
  Run(R"(
    CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', '', keep('copy'))
    CC.RefreshCutomization(got.copy, 'chars/h_001/config', 'm00v00', keep('dressed'))
  )");
  FramesUntil("got.dressed ~= nil");
  Run(R"(
    local glow = CC.GetBoneEffect(got.copy)
    assert(glow.transform.parent == got.copy.transform:Find('head'), 'on the copy\'s head')
  )");
}

// The path alone, through simple_model, selects the viewers' build; its template merely extends
// the ordinary model.
TEST_F(CustomizeCharacterTest, ASimplePathIsBuiltForViewersWithTheSimpleSet) {
  Run("CC.LoadCharacterAsync('chars/h_001/simple_model', 'chars/h_001/config', '', keep('ui'))");
  FramesUntil("got.ui ~= nil");
  Run(R"(
    local c = got.ui
    expectEqual(c.transform:Find('body'):GetComponent(Velto.MeshRenderer).sharedMaterials[1].name, 'plain')
    -- the hat's part has a full set only, so for viewers it has none
    expectEqual(#c.transform:Find('hat/crown'):GetComponent(Velto.MeshRenderer).sharedMaterials, 0)
  )");
}

// Two triangles make 6 vertices and 2 submeshes. The parts' bones are strung together without
// merging, so head appears twice: torso brings hips and head, legs bring head and tail. The fourth
// vertex is the first of legs, and its bone index becomes 1 + 2 = 3. The materials are joined in
// the same order, one from torso and two from legs.
TEST_F(CustomizeCharacterTest, AMainRootBuildCombinesThePartsOntoTheRootsBones) {
  Run("CC.LoadCharacterAsync('chars/h_001/rooted', '', keep('root'))");
  FramesUntil("got.root ~= nil");
  Run(R"(
    local renderer = got.root.transform:Find('model/RenderGameobject'):GetComponent(Velto.SkinnedMeshRenderer)
    expectEqual(renderer.sharedMesh.vertexCount, 6)
    expectEqual(renderer.sharedMesh.subMeshCount, 2)
    expectEqual(names(renderer.bones), {'hips', 'head', 'head', '-'})
    expectEqual(renderer.sharedMesh.boneWeights[4].boneIndex0, 3)
    expectEqual(names(renderer.sharedMaterials), {'felt', 'felt', 'plain'})
    assert(CC.GetBoneEffect(got.root), 'the second pass hung the effect')
  )");
  // The missing tail is reported but does not stop the build; its place in the bone list stays
  // empty.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("has no bone tail")));
  // The longer form with an empty model path reaches the same cache entry as the shorter form
  // above, where the empty variant stood for m00v00.
  Run(R"(
    local answered
    CC.LoadCharacterAsync('', 'chars/h_001/rooted', 'm00v00', function(c) answered = c end)
    assert(answered, 'a repeat is a copy')
    assert(answered.transform:Find('model/RenderGameobject'))
  )");
}

// Broken configurations and a root destroyed mid-build report what they can and leave the cache
// untouched; a part whose weights point past every bone is drawn without harm.
TEST_F(CustomizeCharacterTest, AMainRootBuildSurvivesBrokenPartsAndALostRoot) {
  // The wild mesh has one bone but weights for bones 99, -3 and 7. The variants of the broken
  // config differ in their fault: m00v00 names an element that does not exist, m00v01 has a part
  // without a template, and m00v04 a triangle that uses vertex 5 of 3. m00v02 combines the wild
  // part with a good one, m00v03 is sound, and the bare config lists no configurations.
  AddResources({
      {"parts/wild.asset", std::string(R"({"class": "Mesh", "vertices": [[0,0,0],[1,0,0],[0,1,0]],
         "triangles": [0, 1, 2], "bindPoses": [)") +
                               kIdentity + R"(],
         "boneWeights": [{"boneIndex0": 99, "weight0": 1}, {"boneIndex0": -3, "weight0": 1},
                         {"boneIndex0": 0, "weight0": 0.5, "boneIndex1": 7, "weight1": 0.5}]})"},
      {"parts/wild.template",
       R"({"components": [{"class": "SkinnedMeshRenderer", "sharedMesh": "parts/wild"}]})"},
      {"chars/h_001/wild.asset", R"({"class": "CustomizationElementConfigWrap", "Name": "wild",
         "ElementTemplate": "parts/wild", "BoneNames": ["hips"], "SharedMaterials": ["mats/felt"]})"},
      {"chars/h_001/broken.asset", R"({"class": "CustomizationCharacterConfigWrap",
         "CharacterMainRootTemplate": "chars/h_001/root", "CharacterConfigurations": [
           {"ConfiguarationName": "m00v00", "ElementPaths": ["chars/h_001/torso", "chars/h_001/none"]},
           {"ConfiguarationName": "m00v01", "ElementPaths": ["chars/h_001/body"]},
           {"ConfiguarationName": "m00v02", "ElementPaths": ["chars/h_001/wild", "chars/h_001/torso"]},
           {"ConfiguarationName": "m00v03", "ElementPaths": ["chars/h_001/torso"]},
           {"ConfiguarationName": "m00v04", "ElementPaths": ["chars/h_001/torso", "chars/h_001/stray"]}]})"},
      {"parts/stray.asset", R"({"class": "Mesh", "vertices": [[0,0,0],[1,0,0],[0,1,0]],
         "triangles": [0, 1, 5]})"},
      {"parts/stray.template",
       R"({"components": [{"class": "SkinnedMeshRenderer", "sharedMesh": "parts/stray"}]})"},
      {"chars/h_001/stray.asset", R"({"class": "CustomizationElementConfigWrap", "Name": "stray",
         "ElementTemplate": "parts/stray", "SharedMaterials": ["mats/felt"]})"},
      {"chars/h_001/bare.asset", R"({"class": "CustomizationCharacterConfigWrap",
         "CharacterMainRootTemplate": "chars/h_001/root"})"},
  });
  // Characters are built at x = 1000, so a camera in front of that place gets the combined meshes
  // really drawn.
  Run(R"(
    local eye = Velto.SceneObject('eye'):AddComponent(Velto.Camera)
    eye.transform.position = Velto.Vector3(1000, 0, -5)
  )");
  struct Case {
    const char *config, *variant;
    bool combined;
  };
  // The flag combined also decides about the cache: a combined character adds one entry, a failed
  // build none. Few builds succeed here, so the limit of five entries is not reached and no
  // eviction disturbs the count. Even the bare config yields a root with its combined renderer.
  for (const Case& c :
       {Case{"chars/h_001/broken", "m00v00", false}, Case{"chars/h_001/broken", "m00v01", false},
        Case{"chars/h_001/broken", "m00v02", true}, Case{"chars/h_001/broken", "m00v04", false},
        Case{"chars/h_001/bare", "m00v00", true}}) {
    const std::size_t cached = CustomizeCharacter::GetCache().GetInfos().size();
    Run(Format("got.c = nil; CC.LoadCharacterAsync('{0}', '{1}', keep('c'))", c.config, c.variant));
    FramesUntil("got.c ~= nil");
    Frames(2);  // drawn, wild weights and all
    EXPECT_EQ(Eval<bool>("got.c and got.c.transform:Find('model/RenderGameobject') ~= nil"),
              c.combined)
        << c.config << " " << c.variant;
    EXPECT_EQ(CustomizeCharacter::GetCache().GetInfos().size(), cached + (c.combined ? 1 : 0))
        << c.config << " " << c.variant;
    TakeErrors();
    TakeLog();
    Run("if got.c then Velto.Object.Destroy(got.c) end");
  }
  // Lets the last character disappear, because doom() below searches by name and could otherwise
  // hit an older root(Clone).
  Frames();

  // The root goes while its parts load: nobody gets it, nothing is cached, the next build is whole.
  const std::size_t cached = CustomizeCharacter::GetCache().GetInfos().size();
  Run(R"(
    got.c = nil
    CC.LoadCharacterAsync('chars/h_001/broken', 'm00v03', keep('c'))
    function doom()
      local o = Velto.SceneObject.Find('root(Clone)')
      if o then Velto.Object.Destroy(o) return true end
    end
  )");
  // FramesUntil() repeats doom() until the root exists. The call that finds it destroys it and
  // returns true, so this happens once, while the torso is still to be combined.
  FramesUntil("doom()");
  FramesUntil("got.c ~= nil");
  // The callback still has to come, with no character; a caller waiting for it would otherwise
  // hang.
  EXPECT_FALSE(Eval<bool>("got.c"));
  EXPECT_EQ(CustomizeCharacter::GetCache().GetInfos().size(), cached);
  Run("got.c = nil; CC.LoadCharacterAsync('chars/h_001/broken', 'm00v03', keep('c'))");
  FramesUntil("got.c ~= nil");
  EXPECT_TRUE(Eval<bool>("got.c.transform:Find('model/RenderGameobject') ~= nil"));
}

// A plain load, a rooted load and a re-skin are all under way when the script machine is replaced.
// Their callbacks belong to the old machine, so their answers are lost. What matters is that they
// leave no half-built state that would spoil or block the same loads when they are requested
// again.
TEST_F(CustomizeCharacterTest, AScriptRestartDuringLoadsAndAReskinLeavesTheNextLoadsWhole) {
  Run(R"(
    CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', 'm00v00', keep('plain'))
    CC.LoadCharacterAsync('chars/h_001/rooted', 'm00v00', keep('root'))
    local shown = Velto.Object.Instantiate(Velto.Resources.Load('chars/h_001/model', Velto.SceneObject))
    CC.RefreshCutomization(shown, 'chars/h_001/config', 'm00v01', keep('reskin'))
  )");
  Frames();
  RestartMachine();
  Frames(10);
  TakeErrors();  // the old machine's callbacks cannot be called
  // The new machine knows none of the old globals, so got is created again and the full class name
  // replaces CC.
  Run(R"(
    got = {}
    CustomizeCharacter.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', 'm00v00',
      function(c) got.plain = c end)
    CustomizeCharacter.LoadCharacterAsync('chars/h_001/rooted', 'm00v00', function(c) got.root = c end)
  )");
  FramesUntil("got.plain ~= nil and got.root ~= nil");
  EXPECT_TRUE(Eval<bool>("got.root.transform:Find('model/RenderGameobject') ~= nil"));
  EXPECT_TRUE(Eval<bool>("CustomizeCharacter.GetBoneEffect(got.plain) ~= nil"));
}

// The model path still names h_001, but the child called other exists only in the model of h_002,
// so the redirect moves the model along with the config. Paths are compared without regard to
// case. The h_002 model has no fighter component, which is reported once, and the character is
// delivered all the same.
TEST_F(CustomizeCharacterTest, ARedirectedVariantLoadsTheOtherFolder) {
  Run("CC.LoadCharacterAsync('chars/h_001/model', 'Chars/H_001/Config', 'm01v10', keep('c'))");
  FramesUntil("got.c ~= nil");
  EXPECT_TRUE(Eval<bool>("got.c.transform:Find('other') ~= nil"));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("CAN'T FIND HEROCOMPONENTBASE")));
}

// The name model(Clone) appears as soon as the model is instantiated, and doom() then removes it
// while its effects are still loading. The answer is false and nothing is stored, so Darozoro has
// no children. The next load must start afresh instead of waiting for the lost one.
TEST_F(CustomizeCharacterTest, ACharacterDestroyedWhileItsEffectsLoadIsReportedAsNone) {
  Run("CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', 'm00v00', keep('c'))");
  Run(R"(function doom()
           local o = Velto.SceneObject.Find('model(Clone)')
           if o then Velto.Object.Destroy(o) return true end
         end)");
  FramesUntil("doom()");
  FramesUntil("got.c ~= nil");
  EXPECT_FALSE(Eval<bool>("got.c"));
  EXPECT_EQ(Eval<int>("Velto.SceneObject.Find('Darozoro').transform.childCount"), 0);
  Run("CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', 'm00v00', keep('next'))");
  FramesUntil("got.next ~= nil");
  EXPECT_TRUE(Eval<bool>("CC.GetBoneEffect(got.next) ~= nil"));
}

// The result has one place per request: the model that does not exist leaves a false in the
// middle, so the third character keeps position 3. Requests with an empty config deliver the bare
// model. The closing "and true" is there because Lua's "and" returns its last operand, here a
// character, where a boolean is wanted.
TEST_F(CustomizeCharacterTest, AMultiLoadKeepsItsOrderAndRefusesUnequalLists) {
  Run(R"(CC.LoadCharacterMultiAsync({'chars/h_001/model', 'chars/none', 'chars/h_001/model'},
           {'chars/h_001/config', '', ''}, {'m00v01', '', ''}, function(list) got.list = list end))");
  FramesUntil("got.list ~= nil");
  EXPECT_TRUE(
      Eval<bool>("#got.list == 3 and got.list[1] and not got.list[2] and got.list[3] and true"));
  TakeErrors();
  // Wrong arguments raise an error in the call itself, before anything is loaded.
  EXPECT_THAT(ErrorOf("CC.LoadCharacterMultiAsync({'a'}, {}, {}, print)"),
              testing::HasSubstr("one length"));
  EXPECT_THAT(ErrorOf("CC.LoadCharacterAsync('a', 'b', 'c', nil)"), testing::HasSubstr("callback"));
}

// Counts objects by their transforms, from the scene's roots down. Passing true includes inactive
// objects, so something left behind but switched off is still noticed.
int CountSceneObjects() {
  std::size_t count = 0;
  for (const SceneObject* root : Scene::GetRoots())
    count += root->GetComponentsInChildren<Transform>(true).size();
  return static_cast<int>(count);
}

TEST_F(CustomizeCharacterTest, EvictedCharactersLeaveNothingBehind) {
  Run("CC.SetCacheEnableUnload(true)");
  // A fresh name such as x7v00 misses the cache, so each round builds and stores a new character.
  // The callback destroys the one it receives, which leaves the cache as the sole holder. The
  // closing frames let pending destructions finish before anything is counted.
  const auto load = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      Run(
          Format("got.c = nil; CC.LoadCharacterAsync('chars/h_001/model', 'chars/h_001/config', "
                 "'x{0}v00', function(c) got.c = c or false; Velto.Object.Destroy(c) end)",
                 i));
      FramesUntil("got.c ~= nil");
    }
    Frames(3);
  };
  // Twenty loads fill the cache well past its limit of five, so the baseline already contains the
  // full cache and whatever is created once. A hundred more must not add a single object: if an
  // eviction left even one behind, the second count would be about a hundred higher.
  load(0, 20);
  const int settled = CountSceneObjects();
  EXPECT_EQ(CustomizeCharacter::GetCache().GetInfos().size(), 5u);
  load(20, 120);
  EXPECT_EQ(CountSceneObjects(), settled);
  Run("CC.ResetCache()");
  Frames(2);
  EXPECT_EQ(Eval<int>("Velto.SceneObject.Find('Darozoro').transform.childCount"), 0);
}

}  // namespace
