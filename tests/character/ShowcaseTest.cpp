/*
 * Drives scripted display components through a Lua fixture: a model exhibit, a hit flash, a gyro
 * drag and a picture clip. The first three tests add their component in Lua to the model that
 * SetUp leaves in globals, step some frames, then read material values or positions back through
 * Eval. The clip tests work in C++: MakeClip joins a template and a scale, and pixels of the
 * result are compared with values worked out from the source picture. Lua globals last between the
 * Run calls of a test, so later chunks build on earlier ones.
 */
#include <limits>

#include "character/display/PhotoClip.h"
#include "support/LuaTest.h"
#include "velto/device/Input.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RawImage.h"

namespace {

using namespace velto;

// A model of an opaque and a see-through renderer, and a dissolve material with a glow of 2.
class ShowcaseTest : public LuaTest {
 protected:
  // None of these names is local, so the chunks a test runs later can reach them. Without an
  // argument material() leaves the queue as the shader gives it; the veil alone gets 3000, by
  // which the exhibit test sees that it kept its own material.
  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      V3 = Velto.Vector3
      function material(queue)
        local m = Velto.Material(Velto.Shader.Find('Velto/Unlit'))
        if queue then m.renderQueue = queue end
        return m
      end
      model = Velto.SceneObject('model')
      skin = Velto.SceneObject('skin', model.transform):AddComponent(Velto.MeshRenderer)
      skin.sharedMaterials = {material(), material()}
      veil = Velto.SceneObject('veil', model.transform):AddComponent(Velto.MeshRenderer)
      veil.sharedMaterials = {material(3000)}
      dissolve = material()
      dissolve:SetFloat('_AllPower', 2)
    )");
  }

  // A photo under a picture clip of this template and scale.
  static PhotoClip& MakeClip(const Ref<Texture2D>& mask, float scale) {
    SceneObject& object = SceneObject::Create("photo");
    object.AddComponent<RectTransform>();
    object.AddComponent<ui::RawImage>();
    auto& clip = object.AddComponent<PhotoClip>();
    clip.alpha_template = mask;
    clip.scale = scale;
    return clip;
  }
};

TEST_F(ShowcaseTest, AnExhibitDissolvesThenFadesTheGlowAndCallsBackOnce) {
  Run(R"(
    exhibit = model:AddComponent(HeroModelExhibit)
    exhibit.dissolveMaterial = dissolve
    calls = 0
    exhibit:BeginEvoluteExhibit(0.5, 0.5, Velto.Color(1, 0, 0, 1), Velto.Color(0, 0, 1, 1),
                                function(o) calls = calls + 1; ended = o end)
    function amount() return skin.sharedMaterials[1]:GetFloat('_Amount') end
    function glow() return skin.sharedMaterials[2]:GetFloat('_AllPower') end
  )");
  // No frame has run yet, so the call itself must put the dissolve materials on and write the
  // starting amount.
  EXPECT_FLOAT_EQ(Eval<float>("amount()"), 1);
  EXPECT_TRUE(
      Eval<bool>("veil.sharedMaterials[1].renderQueue == 3000 and #skin.sharedMaterials == 2"));
  FramesUntil("exhibit.nStep == 1");
  const float dissolved = Eval<float>("amount()");
  EXPECT_LT(dissolved, 0.2f);
  EXPECT_FLOAT_EQ(Eval<float>("glow()"), 2);
  FramesUntil("calls > 0");
  // A second call of the callback would come in these extra frames.
  Frames(5);
  EXPECT_EQ(Eval<int>("calls"), 1);
  EXPECT_TRUE(Eval<bool>("ended == model"));
  // The last glow written is that of the frame before the end.
  EXPECT_GT(Eval<float>("glow()"), 0);
  EXPECT_LT(Eval<float>("glow()"), 0.3f);

  // A callback that begins the next exhibit keeps it running.
  Run(R"(exhibit:BeginEvoluteExhibit(0, 0, Velto.Color(1, 0, 0, 1), Velto.Color(0, 0, 1, 1),
           function() calls = calls + 1
             exhibit:BeginEvoluteExhibit(1, 0, Velto.Color(), Velto.Color(), function() calls = 100 end)
           end))");
  // The outer exhibit takes no time and its callback raises calls from 1 to 2 after starting an
  // inner one of a second. If the outer end cleared the state after its callback, bStart would be
  // false here and the inner callback would never set 100.
  FramesUntil("calls == 2");
  EXPECT_TRUE(Eval<bool>("exhibit.bStart"));
  FramesUntil("calls == 100");
  Run("exhibit:ResetMaterials()");
  EXPECT_EQ(Eval<std::string>("skin.sharedMaterials[1].shader.name"), "Velto/Unlit");
  EXPECT_FALSE(Eval<bool>("skin.sharedMaterials[1]:GetFloat('_Amount') ~= 0"));
  // A duration that would never end, or one no clock can count, is refused at the call: NaN
  // by the binding, as any number argument, the others by the exhibit.
  const struct {
    // The last row has two durations that each fit a float, but their sum of 6e38 is past its
    // largest value, about 3.4e38. Its text stops before the numbers, so their formatting is left
    // open.
    const char* durations;
    const char* error;
  } refused[] = {{"-1, 0", "An exhibit's durations are seconds from 0, not -1 and 0"},
                 {"0/0, 0", "got the number NaN"},
                 {"1/0, 0", "An exhibit's durations are seconds from 0, not Infinity and 0"},
                 {"0, 1/0", "An exhibit's durations are seconds from 0, not 0 and Infinity"},
                 {"3e38, 3e38", "An exhibit's durations are seconds from 0"}};
  for (const auto& [durations, error] : refused) {
    EXPECT_THAT(ErrorOf(std::string("exhibit:BeginEvoluteExhibit(") + durations +
                        ", Velto.Color(), Velto.Color(), nil)"),
                testing::HasSubstr(error))
        << durations;
  }
}

TEST_F(ShowcaseTest, AHitFlashFadesTheSecondMaterialAndRestartsOnEachHit) {
  Run(R"(
    flash = model:AddComponent(qivoIdle1)
    function inner() return skin.materials[2]:GetFloat('_InnerPower') end
  )");
  Frames(1);
  EXPECT_FLOAT_EQ(Eval<float>("inner()"), 0);
  Run("flash:behit()");
  Frames(1);
  // One frame after a hit both values have lost the same share. With a frame of 0.02 seconds the
  // step is 0.07, so 0.5 falls to 0.465 and 1.3 to 1.209.
  const float step = Eval<float>("Velto.Time.deltaTime") * 3.5f;
  EXPECT_NEAR(Eval<float>("inner()"), 0.5f * (1 - step), 1e-5f);
  EXPECT_NEAR(Eval<float>("skin.materials[2]:GetFloat('_AllPower')"), 1.3f * (1 - step), 1e-5f);
  // These frames let the flash fade further, so the same value after the second hit can only come
  // from a restart at full strength.
  Frames(2);
  Run("flash:behit()");
  Frames(1);
  EXPECT_NEAR(Eval<float>("inner()"), 0.5f * (1 - step), 1e-5f);
  Frames(20);
  EXPECT_FLOAT_EQ(Eval<float>("inner()"), 0);
  // The veil has a single material, so there is no second one for the flash to write.
  EXPECT_FALSE(Eval<bool>("veil.materials[1]:GetFloat('_InnerPower') ~= 0"));
}

TEST_F(ShowcaseTest, AGyroStopsAtItsLimitsAndShiftsItsLayers) {
  Run(R"(
    gyro = model:AddComponent(Gyro)
    gyro.target = model.transform
    gyro.xSpeed = 20
    layer = Velto.SceneObject('layer')
    layer.transform.localPosition = V3(7, 0, 0)
    gyro.targetLayer2 = layer.transform
  )");
  Frames(1);
  // The pointer is put at 10 before the button goes down, so the drag is measured from there and
  // not from wherever the pointer was.
  Input::Inject("mouse move 10 50");
  Frames(1);
  Input::Inject("mouse down");
  Frames(1);
  for (int x = 20; x <= 190; x += 10) {
    Input::Inject(Format("mouse move {0} 50", x));
    Frames(1);
  }
  // At the limit of 4.5 the target has moved by 10 for each unit, to -45, and the second layer by
  // 20, to -90. The layer's shift is added to the 7 it started from.
  EXPECT_FLOAT_EQ(Eval<float>("gyro.eulerAngles_x"), 4.5f);
  EXPECT_NEAR(Eval<float>("model.transform.localPosition.x"), -45, 1e-4f);
  EXPECT_NEAR(Eval<float>("layer.transform.localPosition.x"), 7 - 90, 1e-4f);
  Input::Inject("mouse up");
  Frames(2);
  EXPECT_NEAR(Eval<float>("model.transform.localPosition.x"), -45, 1e-4f);
  EXPECT_FLOAT_EQ(Eval<float>("Gyro.ClampAngle(725, -10, 10)"), 5);
  EXPECT_FLOAT_EQ(Eval<float>("Gyro.ClampAngle(-365, -10, 10)"), -5);
  // Only angles past a full turn lose whole turns, so a full turn stays one.
  EXPECT_FLOAT_EQ(Eval<float>("Gyro.ClampAngle(360, 0, 400)"), 360);
  // 720 loses one turn and stops at 360, which is no longer past a full turn; 725 above goes on
  // from 365 to 5.
  EXPECT_FLOAT_EQ(Eval<float>("Gyro.ClampAngle(720, 0, 400)"), 360);
  EXPECT_FLOAT_EQ(Eval<float>("Gyro.ClampAngle(-720, -400, 0)"), -360);
}

TEST_F(ShowcaseTest, AClippedPictureShowsTheScaledPictureWhereTheTemplateIsOpaque) {
  const auto picture = Make<Texture2D>(200, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) picture->SetPixel(x, y, Color(x / 200.0f, y / 200.0f, 0.5f, 1));
  }
  picture->SetWrapMode(TextureWrapMode::Clamp);
  const auto mask = Make<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y) {
    // The halves lie on either side of the opacity limit: 0.6 takes the picture, while 0.5 still
    // counts as see-through and keeps the template's own colour.
    for (int x = 0; x < 64; ++x) mask->SetPixel(x, y, Color(0, 0, 1, x < 32 ? 0.6f : 0.5f));
  }
  PhotoClip& clip = MakeClip(mask, 0.5f);
  const Ref<Texture2D> result = clip.Clip(*picture);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetWidth(), 64);
  for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{{0, 0}, {31, 63}, {10, 5}}) {
    // Half of 200 is a scaled picture of 100, and the 64 wide template sits in its middle, (100 -
    // 64) / 2 = 18 pixels in. Template pixel 10 therefore reads the picture at 28 / 100.
    const Color expected = picture->GetPixelBilinear((18 + x) / 100.0f, (18 + y) / 100.0f);
    EXPECT_NEAR(result->GetPixel(x, y).r, expected.r, 1 / 255.0f) << x << "," << y;
    EXPECT_NEAR(result->GetPixel(x, y).g, expected.g, 1 / 255.0f) << x << "," << y;
  }
  EXPECT_EQ(Color32(result->GetPixel(40, 3)), Color32(Color(0, 0, 1, 0.5f)));

  // Each scale that leaves no pixel, or more than a texture may have, is one error.
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Of 200 pixels these scales make 0.2, -200, 8200 and 2e14, the last too large for an int. NaN
  // fails any ordered comparison, so a plain range test written as "too small or too large" would
  // let it through.
  for (const float bad : {0.001f, -1.0f, 41.0f, 1e12f, kNaN}) {
    clip.scale = bad;
    EXPECT_FALSE(clip.Clip(*picture)) << bad;
    EXPECT_EQ(TakeErrors().size(), 1u) << bad;
  }
  // The scale is made good again so that the missing template is the only cause of the error.
  clip.scale = 0.5f;
  clip.alpha_template = nullptr;
  EXPECT_FALSE(clip.Clip(*picture));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// The scaled picture is a new one, so it reads past its edges by the default wrap, not by the
// sprite's: its first column blends the sprite's last, and a read left of it comes round.
TEST_F(ShowcaseTest, AClippedPictureReadsPastItsEdgesByTheDefaultWrap) {
  const auto picture = Make<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color(x == 3 ? 1.0f : 0.0f, 0, 0, 1));
  }
  picture->SetWrapMode(TextureWrapMode::Clamp);
  const auto mask = Make<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) mask->SetPixel(x, y, Color(0, 0, 1, 1));
  }
  PhotoClip& clip = MakeClip(mask, 1);
  const Ref<Texture2D> result = clip.Clip(*picture);
  ASSERT_TRUE(result);
  // Column 0 is read on the border between the last column and the first, half of 1 and half of 0.
  // Clamping would give 0 here.
  EXPECT_NEAR(result->GetPixel(0, 1).r, 0.5f, 1 / 255.0f);
  EXPECT_NEAR(result->GetPixel(3, 1).r, 0.5f, 1 / 255.0f);
  // The scaled row is 0.5, 0, 0, 0.5. Starting one to the left reads columns 3, 0 and 1, hence
  // 0.5, 0.5 and 0.
  clip.offset_x = -1;
  EXPECT_NEAR(clip.Clip(*picture)->GetPixel(0, 1).r, 0.5f, 1 / 255.0f);
  EXPECT_NEAR(clip.Clip(*picture)->GetPixel(1, 1).r, 0.5f, 1 / 255.0f);
  EXPECT_NEAR(clip.Clip(*picture)->GetPixel(2, 1).r, 0, 1 / 255.0f);
}

// Scripts may give any offset: one far past the int range's ends reads as its remainder would.
TEST_F(ShowcaseTest, AClippedPictureTakesAnyOffsetRoundTheScaledPicture) {
  // A side of 5 does not divide 2^32, so an offset that wrapped round in 32 bits would land on
  // another column and show. A side of 4 would hide it.
  const auto picture = Make<Texture2D>(5, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) picture->SetPixel(x, y, Color(x / 4.0f, y / 4.0f, 0, 1));
  }
  const auto mask = Make<Texture2D>(5, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) mask->SetPixel(x, y, Color(0, 0, 1, 1));
  }
  PhotoClip& clip = MakeClip(mask, 1);
  const auto pixelsAt = [&](int offsetX, int offsetY) {
    clip.offset_x = offsetX;
    clip.offset_y = offsetY;
    const Ref<Texture2D> result = clip.Clip(*picture);
    return result ? result->GetPixels() : std::vector<Color32>();
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // The remainder of a negative int is negative or zero in C++, so 5 is added: kLeast % 5 is -3
  // and gives 2, the same as kMost % 5.
  EXPECT_EQ(pixelsAt(kMost, kLeast), pixelsAt(kMost % 5, 5 + kLeast % 5));
  EXPECT_EQ(pixelsAt(kLeast, kMost), pixelsAt(5 + kLeast % 5, kMost % 5));
}

}  // namespace
