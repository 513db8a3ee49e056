/*
 * Renders small scenes and judges the visual components by the pixels of the captured screen.
 * SetUp() registers the templates, defines the Lua function spawn() and places the camera; tests
 * then spawn objects at x = -2 or 2, let engine time pass and count or sample pixels. With 128
 * pixels for 8 units, one unit is 16 pixels, so an object at x = -2 is centred on column 32. Where
 * the picture cannot tell, scripts read materials and transforms directly.
 */
#include "support/LuaTest.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Texture2D.h"

namespace {

using namespace velto;

// The camera sees from -4 to 4 on both axes, against black.
class PresentationTest : public LuaTest {
 protected:
  static constexpr int kSize = 128;

  // The screen must be square: orthographicSize sets half the height, and the width follows from
  // the aspect ratio.
  void Configure(EngineOptions& options) override { options.width = options.height = kSize; }

  void SetUp() override {
    LuaTest::SetUp();
    AddResources(
        {{"camera.template", R"({"position": [0, 0, -10], "components": [{"class": "Camera",
                     "orthographic": true, "orthographicSize": 4, "backgroundColor": "black"}]})"},
         {"monster.template", R"({"scale": [3, 3, 3], "components": [
                     {"class": "MeshRenderer",
                      "sharedMaterials": [{"class": "Material", "shader": "shaders/Velto/Lit"}]},
                     {"class": "MonsterDissolve",
                      "dissolveMaterial": {"class": "Material", "shader": "shaders/Battle/Dissolve"}}]})"},
         {"warning.template", R"({"scale": [2, 2, 2], "components": [
                     {"class": "MeshRenderer",
                      "sharedMaterials": [{"class": "Material", "shader": "shaders/Battle/Warning"}]},
                     {"class": "MotifyAttackWarningObject", "durtion": 1},
                     {"class": "LifeComponent", "time": 1.5}]})"}});
    // The templates name no mesh, so spawn() supplies one: a sphere for the monster, a quad for
    // any other path. It needs a MeshRenderer on the object.
    Run(R"(function spawn(path, x)
             local object = Velto.Object.Instantiate(Velto.Resources.Load(path))
             local shape = Velto.PrimitiveType[path == 'monster' and 'Sphere' or 'Quad']
             object:GetComponent(Velto.MeshRenderer).sharedMesh = Velto.Primitives.GetMesh(shape)
             object.transform.position = Velto.Vector3(x, 0, 0)
             return object
           end
           Velto.Object.Instantiate(Velto.Resources.Load('camera')))");
  }

  // How many pixels of the screen's left (0) or right (1) half are not black.
  static int CountDrawn(int half) {
    // The background is black, so any red above 0 means that something covers the pixel. Half 1
    // reads columns 64 to 127.
    const Ref<Texture2D> screen = Graphics::CaptureScreen();
    int count = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize / 2; ++x) count += screen->GetPixel(half * kSize / 2 + x, y).r > 0;
    }
    return count;
  }

  // Waits in engine time by whole frames, so it may overshoot by part of a frame; the tolerances
  // in the tests allow for that. It overwrites the Lua globals seconds and deadline.
  void PassSeconds(float seconds) {
    SetGlobal("seconds", seconds);
    Run("deadline = Velto.Time.time + seconds");
    FramesUntil("Velto.Time.time >= deadline");
  }
};

TEST_F(PresentationTest, AMonsterDissolvesWhollyAndComesBackBesideItsTwin) {
  Run("monster = spawn('monster', -2); spawn('monster', 2); dissolve = "
      "monster:GetComponent(MonsterDissolve)");
  Frames();
  const int whole = CountDrawn(0);
  const int twin = CountDrawn(1);
  // Makes sure the monster is really drawn, since the comparisons below would mean little against
  // a count near zero.
  ASSERT_GT(whole, 1000);

  // The way back begins inside the callback of the way out.
  Run(R"(ends = 0
         dissolve:BeginDissolve(function(object)
           assert(object == monster)
           ends = ends + 1
           amount = monster:GetComponent(Velto.MeshRenderer).material:GetFloat('_Amount')
           dissolve:BeginDissolve(function() ends = ends + 1 end, 0.5, true)
         end))");
  PassSeconds(0.5f);
  // The share left at half time depends on the dissolve pattern, hence the wide margin: of 1600
  // whole pixels, 400 to 1200 would pass.
  EXPECT_NEAR(CountDrawn(0), whole / 2, whole / 4);
  FramesUntil("ends == 1");
  EXPECT_EQ(Eval<float>("amount"), 1);
  EXPECT_EQ(CountDrawn(0), 0);
  // The twin was spawned from the same template, so an unchanged count shows that the dissolve did
  // not touch a shared material.
  EXPECT_EQ(CountDrawn(1), twin);
  PassSeconds(1);
  EXPECT_EQ(Eval<int>("ends"), 2);
  EXPECT_EQ(CountDrawn(0), whole);

  // FinishDissolve() jumps to the end without waiting, and a nil callback is allowed. After
  // ResetMaterials() the component can be destroyed and the monster keeps its full look.
  Run("dissolve:BeginDissolve(nil); dissolve:FinishDissolve()");
  Frames();
  EXPECT_EQ(CountDrawn(0), 0);
  Run("dissolve:ResetMaterials(); Velto.Object.Destroy(dissolve)");
  Frames(2);
  EXPECT_EQ(CountDrawn(0), whole);
}

TEST_F(PresentationTest, ADissolveMayBeginBeforeTheFirstFrame) {
  Run(R"(local dissolve = spawn('monster', -2):GetComponent(MonsterDissolve)
         dissolve:BeginDissolve(function() done = true end, 0.1))");
  FramesUntil("done");
  EXPECT_EQ(CountDrawn(0), 0);
}

TEST_F(PresentationTest, ADissolveOfNegativeDurationEndsAsOneOfNoDuration) {
  Run(R"(spawn('monster', -2):GetComponent(MonsterDissolve):BeginDissolve(function() done = true end, -1))");
  PassSeconds(3);
  EXPECT_FALSE(Eval<bool>("done == true"));
  FramesUntil("done");
}

// shown() gives, for each slot, the number of the picture found there, or 0 for none. Unnamed
// materials keep the picture of their slot; both named skin get picture 3, the first under that
// name. A second start without ResetMaterials() finds none of the four, and after a reset the
// first result returns.
TEST_F(PresentationTest, ADissolveKeepsTexturesByNameOrWithoutOneBySlot) {
  Run(R"(local monster = spawn('monster', -2)
         local renderer, dissolve = monster:GetComponent(Velto.MeshRenderer), monster:GetComponent(MonsterDissolve)
         local materials, pictures = {}, {}
         for i, name in ipairs{'', '', 'skin', 'skin'} do
           materials[i], pictures[i] = Velto.Material(renderer.sharedMaterial), Velto.Texture2D(2, 2)
           materials[i].name, materials[i].mainTexture = name, pictures[i]
         end
         renderer.sharedMaterials = materials
         local function shown()
           local found = {}
           for slot, material in ipairs(renderer.sharedMaterials) do
             found[slot] = 0
             for i, picture in ipairs(pictures) do
               if material.mainTexture == picture then found[slot] = i end
             end
           end
           return found
         end
         dissolve:BeginDissolve(nil)
         expectEqual(shown(), {1, 2, 3, 3})
         dissolve:BeginDissolve(nil)
         expectEqual(shown(), {0, 0, 0, 0})
         dissolve:ResetMaterials()
         dissolve:BeginDissolve(nil)
         expectEqual(shown(), {1, 2, 3, 3}))");
}

// The sampled pixel (32, 64) is the quad's centre. Red follows the time since enabling: 0.5 after
// 0.5 s, then 1 at 1.2 s, as the fade of 1 s is over. By 1.6 s the life of 1.5 s has run out and
// the object is inactive. The second round shows that enabling it again restarts both clocks.
TEST_F(PresentationTest, AWarningFadesInAndLivesItsTimeAtEveryEnabling) {
  const auto red = [] { return Graphics::CaptureScreen()->GetPixel(kSize / 4, kSize / 2).r; };
  Run("warning = spawn('warning', -2)");
  for (int round = 0; round < 2; ++round) {
    Frames();
    EXPECT_NEAR(red(), 0, 0.02f);
    PassSeconds(0.5f);
    EXPECT_NEAR(red(), 0.5f, 0.06f);
    PassSeconds(0.7f);
    EXPECT_NEAR(red(), 1, 0.01f);
    PassSeconds(0.4f);
    Run("assert(not warning.activeSelf); warning:SetActive(true)");
  }
}

TEST_F(PresentationTest, AFighterTakesAnotherLookAsACopyOrInPlace) {
  AddResources({{"fighter.template", R"({"components": [{"class": "HeroComponent"}], "children": [
                   {"name": "Body", "scale": [3, 3, 3], "components": [{"class": "MeshRenderer",
                    "sharedMaterials": [{"class": "Material", "shader": "shaders/Velto/Unlit"}]}]}]})"}});
  Run(R"(hero = Velto.Object.Instantiate(Velto.Resources.Load('fighter')):GetComponent(HeroComponent)
         local body = hero.transform:Find('Body'):GetComponent(Velto.MeshRenderer)
         body.sharedMesh = Velto.Primitives.GetMesh(Velto.PrimitiveType.Quad))");
  Frames();
  TakeErrors();  // a bare fighter may complain of the model data and animators that it lacks
  const auto greenAfter = [&](const char* script) {
    Run(script);
    Frames(2);
    return Graphics::CaptureScreen()->GetPixel(kSize / 2, kSize / 2).g;
  };
  constexpr float kWhite = 1;
  constexpr float kWarning = 0.15f;
  // With true the body wears a copy, and Clear() brings the white original back. With false the
  // material itself is changed, so Clear() leaves the warning look. That case has to come last,
  // because the body is not white afterwards.
  EXPECT_NEAR(greenAfter("hero:ReplaceWithShader('Battle/Warning', nil, true)"), kWarning, 0.01f);
  EXPECT_NEAR(greenAfter("hero:Clear()"), kWhite, 0.01f);
  EXPECT_NEAR(greenAfter("hero:ReplaceWithShader('Battle/Warning', nil, false); hero:Clear()"),
              kWarning, 0.01f);
}

// The alpha of 0.25 is read from the loaded glow asset, so it was written to the shared material,
// while _AllPower is read from the renderer's third slot to show that later slots are reached too.
// With X and Z both set, the prop moves along z and keeps x = 1. The riser is near height 70 after
// 0.8 s and inactive by 1.2 s.
TEST_F(PresentationTest, SmallHelpersDriveTheirMaterialsAndTransforms) {
  AddResources({{"glow.asset", R"({"class": "Material", "shader": "shaders/Battle/Warning"})"},
                {"prop.template", R"({"components": [
                   {"class": "MeshRenderer", "sharedMaterials": ["glow", "glow", "glow"]},
                   {"class": "AllObjTransform", "Alpha": 0.25},
                   {"class": "MofityAllPower", "target_v": 4},
                   {"class": "ObjectTransform", "X": true, "Z": true, "Speed": 1, "Amplitude": 1}]})"},
                {"riser.template", R"({"components": [{"class": "PlayerClipHelper"}]})"}});
  Run("prop, riser = spawn('prop', 1), Velto.Object.Instantiate(Velto.Resources.Load('riser'))");
  PassSeconds(0.8f);
  Run("assert(riser.activeSelf and math.abs(riser.transform.position.y - 70) < 5)");
  PassSeconds(0.4f);
  Run(R"(assert(not riser.activeSelf)
         expectEqual(Velto.Resources.Load('glow'):GetColor('_TintColor').a, 0.25)
         expectEqual(prop:GetComponent(Velto.MeshRenderer).materials[3]:GetFloat('_AllPower'), 4)
         local place = prop.transform.position
         assert(place.x == 1 and place.y == 0 and place.z ~= 0))");
}

}  // namespace
