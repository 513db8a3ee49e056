/*
 * Draws the test square through the post-processing chain and compares screen pixels, render
 * targets and texture counts with what is expected. Control goes from `apply` in Lua through
 * RenderLevelManager, or straight to PostEffectManager, which sends the camera into a colour
 * buffer while effects run and gives the screen back when they are turned off or released. A new
 * profile needs frames to show, so the tests draw a few before they judge the picture.
 */
#include "PostTest.h"
#include "render/post/ImageEffectSupport.h"
#include "render/post/PostEffectManager.h"
#include "render/quality/RenderLevelManagerTriggers.h"
#include "velto/graphics/GpuObject.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;
using PostChainTest = PostTest;

TEST_F(PostChainTest, BloomGlowsAroundBrightPartsAndOffGivesThePlainPicture) {
  Frames(2);
  // Pixel 174 is nearly 3 beyond the square's edge at 171.25, near enough for a glow to reach,
  // while the corner is far from it.
  const Color plainEdge = Pixel(kWidth / 2 + 14, kHeight / 2);
  const Color plainCorner = Pixel(5, 5);
  Run("apply(1, {2})");
  Frames(3);
  EXPECT_GT(Brightness(Pixel(kWidth / 2 + 14, kHeight / 2)), Brightness(plainEdge) + 0.05f);
  EXPECT_EQ(Pixel(5, 5), plainCorner) << "nothing bright there";

  Run("apply(-1)");
  Frames(2);
  EXPECT_EQ(Pixel(kWidth / 2 + 14, kHeight / 2), plainEdge);
  EXPECT_EQ(Eval<Camera*>("camera")->GetTargetTexture(), nullptr);
}

TEST_F(PostChainTest, EffectsWithNothingToDoLeaveThePictureAsItIs) {
  Run("square.transform.eulerAngles = Vector3(0, 0, 20)");  // edges that a resampling would soften
  Frames(2);
  const Ref<Texture2D> plain = Graphics::CaptureScreen();
  Run("apply(1, {1, 4})");  // no burst runs, and no heat distortion lives
  Frames(3);
  EXPECT_EQ(Graphics::CaptureScreen()->GetPixels(), plain->GetPixels());

  PostEffectManager::Instance().StartBlur({3, 0, 0}, 0.4f, 2.5f, 10);
  // A burst advances by physics steps, so the test steps it by hand; five steps leave this one,
  // given 10, still rising.
  for (int step = 0; step < 5; ++step) PostEffectManager::Instance().OnPhysicsStep();
  Frames();
  EXPECT_NE(Graphics::CaptureScreen()->GetPixels(), plain->GetPixels()) << "the burst smears it";
}

TEST_F(PostChainTest, WarmFramesMakeNoTexture) {
  Run("apply(1, {2, 1, 4})");
  PostEffectManager::Instance().StartBlur({0, 0, 0}, 0.4f, 2.5f, 10);
  Frames(3);
  // Both counts are of objects ever created, so equal pairs mean that nothing was made in between.
  const auto made = [] {
    return std::pair(GpuObject::GetCreatedCount(GpuObject::Kind::Texture),
                     GpuObject::GetCreatedCount(GpuObject::Kind::Framebuffer));
  };
  const auto before = made();
  // The burst moves on before the measured frames, so the blur is at work in them too.
  for (int step = 0; step < 3; ++step) PostEffectManager::Instance().OnPhysicsStep();
  Frames(3);
  EXPECT_EQ(made(), before) << "every temporary comes back from the pool";
}

TEST_F(PostChainTest, NoFrameIsBlackAcrossSwitchesAndSceneChanges) {
  const std::string steps[] = {"apply(1)",          "apply(-1)",
                               "apply(0, {4})",     "manager:OnLoadScene()",
                               "apply(1)",          "manager:OnLoadScene()",
                               "apply(0, {16, 2})", "apply(1, {1, 2})"};
  for (const std::string& step : steps) {
    Run(step);
    for (int frame = 0; frame < 3; ++frame) {
      Frames();
      // White sums to 3 and the background to 0.6, so a black frame fails both limits. The three
      // frames are checked one by one, because a gap while targets are swapped may last just one.
      EXPECT_GT(Brightness(Center()), 2.5f) << step << ", frame " << frame;
      EXPECT_GT(Brightness(Pixel(5, 5)), 0.5f) << step << ", frame " << frame;
    }
  }
}

TEST_F(PostChainTest, NoFrameIsBlackAcrossRealSceneLoads) {
  // Format turns the doubled braces into single ones and puts the grey in for {0}. The scene
  // brings its own main camera, which the chain has to take up after the load.
  const auto stage = [](const char* grey) {
    return Format(R"({{"objects": [
      {{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {{"class": "Camera", "orthographic": true, "orthographicSize": 4, "clearFlags": "SolidColor",
          "backgroundColor": "{0}"}}]}},
      {{"name": "Square", "components": [{{"class": "MeshRenderer", "sharedMesh": "quad",
        "sharedMaterials": ["white"]}}]}}]}})",
                  grey);
  };
  AddResources({{"one.scene", stage("#505050")},
                {"two.scene", stage("#606060")},
                {"white.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
                {"quad.asset", R"({"class": "Mesh", "vertices": [[-0.5,-0.5,0],[-0.5,0.5,0],
                  [0.5,0.5,0],[0.5,-0.5,0]], "triangles": [0,1,2, 0,2,3]})"},
                {"data/LevelInfosData/RenderLevelInfo_one.asset", R"({"class": "RenderLevelInfo",
                  "GlobalEnvirInfo": {"reflectionQuality": 1, "postFXQuality": 1, "postFX": [2, 1, 4]}})"},
                {"data/LevelInfosData/RenderLevelInfo_two.asset", R"({"class": "RenderLevelInfo",
                  "GlobalEnvirInfo": {"reflectionQuality": 0, "postFXQuality": 0, "postFX": [4, 2]}})"}});
  Run("local p = RenderLevelInfoObject.EnvironmentInfo() p:SetDefaults() manager:DataLoaded(p)");
  for (const char* scene : {"one", "two", "one"}) {
    // As a game switches: the manager hears of the switch, the scene loads, then it hears the name.
    Run(Format("manager:OnLoadScene() Velto.SceneManager.LoadScene('{0}')", scene));
    for (int frame = 0; frame < 6; ++frame) {
      Frames();
      // The first frame is drawn before the manager hears the new name, so it covers the gap
      // between the two scenes' settings.
      if (frame == 0) Run(Format("manager:SceneLoaded('{0}')", scene));
      EXPECT_GT(Brightness(Center()), 2.5f) << scene << ", frame " << frame;
      // The greys sum to 3 * 80 / 255 = 0.94 and 3 * 96 / 255 = 1.13, both above 0.8.
      EXPECT_GT(Brightness(Pixel(5, 5)), 0.8f) << scene << ", frame " << frame;
    }
    // Without this, the frames could pass merely because the effects were off.
    EXPECT_TRUE(Camera::GetMain()->GetTargetTexture()) << scene << " is post-processed";
  }
}

TEST_F(PostChainTest, TheUberShaderIsNamedInAFixedOrder) {
  struct Case {
    int quality;
    std::vector<int> effects;
    std::string shader;
    int distortSize;
  };
  // The name joins bloom (2), distort (4) and blur (1) in that order, whatever the order of the
  // list; 8 and 16 add no part, so {16, 8} gives an empty name. The distortion texture exists only
  // with effect 4, and is 1024 wide at quality 1 and 512 at 0.
  const Case cases[] = {{1, {2, 1, 4}, "QV/ImageEffect/bloomdistortblur", 1024},
                        {0, {4}, "QV/ImageEffect/distort", 512},
                        {1, {1, 8}, "QV/ImageEffect/blur", 0},
                        {1, {16, 8}, "", 0}};
  PostEffectManager& post = PostEffectManager::Instance();
  for (const Case& c : cases) {
    post.ReleaseAll();
    post.Initial(c.quality, c.effects);
    EXPECT_EQ(post.GetUberShaderName(), c.shader);
    EXPECT_EQ(post.GetEffects(), c.effects);
    EXPECT_FALSE(post.IsReleased());
    RenderTexture* distort = post.GetDistortTexture();
    EXPECT_EQ(distort ? distort->GetWidth() : 0, c.distortSize) << c.shader;
  }
  // The last case left {16, 8} in place, and turning off must not replace it with {2}.
  post.Initial(-1, {2});
  EXPECT_EQ(post.GetColorBuffer(), nullptr);
  EXPECT_EQ(post.GetEffects(), cases[3].effects) << "Off keeps the effects";
}

TEST_F(PostChainTest, ReleasingGivesTheCamerasTheirScreensBack) {
  Run("apply(1, {4, 2})");
  Frames(2);
  PostEffectManager& post = PostEffectManager::Instance();
  EXPECT_EQ(Eval<Camera*>("camera")->GetTargetTexture(), post.GetColorBuffer());
  ASSERT_TRUE(post.GetDistortCamera());
  EXPECT_TRUE(post.GetDistortCamera()->IsEnabled());

  // The targets are checked before a frame is drawn, so they must be back at once. The distortion
  // camera is kept but disabled, and the next apply enables it again.
  post.ReleaseAll();
  EXPECT_EQ(Eval<Camera*>("camera")->GetTargetTexture(), nullptr);
  EXPECT_FALSE(post.GetDistortCamera()->IsEnabled());
  Frames();
  EXPECT_GT(Brightness(Center()), 2.5f);

  Run("apply(1, {4, 2})");
  Frames(2);
  EXPECT_TRUE(post.GetDistortCamera()->IsEnabled());
  EXPECT_EQ(Eval<Camera*>("camera")->GetTargetTexture(), post.GetColorBuffer());
}

TEST_F(PostChainTest, AScriptThatDestroysTheManagerLeavesThePictureOnTheScreen) {
  Run("apply(1, {4, 2})");
  Frames(2);
  Run("Velto.Object.Destroy(Velto.SceneObject.Find('PostEffectManager'))");
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    EXPECT_GT(Brightness(Center()), 2.5f) << frame;
  }
  Run("apply(1, {4, 2})");
  Frames(2);
  // The manager is asked for anew, since a reference taken before the script ran would point to
  // the destroyed one.
  EXPECT_EQ(Eval<Camera*>("camera")->GetTargetTexture(),
            PostEffectManager::Instance().GetColorBuffer());
  EXPECT_GT(Brightness(Center()), 2.5f);
}

TEST_F(PostChainTest, ADeviceWithoutImageEffectsDrawsThePlainPicture) {
  // TearDown in PostTest clears the override, so it does not reach later tests.
  SystemInfo::SetOverrides({.supportsDrawing = false});
  Run("apply(1)");
  Frames(2);
  EXPECT_EQ(PostEffectManager::Instance().GetColorBuffer(), nullptr);
  EXPECT_EQ(Eval<Camera*>("camera")->GetTargetTexture(), nullptr);
}

TEST_F(PostChainTest, AMissingShaderIsReportedOnce) {
  EXPECT_FALSE(image_effects::MakeMaterial("QV/ImageEffect/none"));
  EXPECT_FALSE(image_effects::MakeMaterial("QV/ImageEffect/none"));
  // Both calls fail, yet the list must hold exactly one error.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("QV/ImageEffect/none")));
}

TEST_F(PostChainTest, ABurstRisesHoldsAndFalls) {
  struct Case {
    float strength;
    int steps;
    std::vector<float> expected;
  };
  // The strength starts at 0.1, grows by (strength - 0.1) / steps for steps + 1 steps, holds for
  // one, then falls by peak / steps to 0. For 2.1 in 2 steps the increment is 1: 1.1, 2.1, 3.1, a
  // second 3.1, then 3.1 - 3.1 / 2 = 1.55 and 0. With 0 steps it stays at 0.1.
  const Case cases[] = {{2.5f, 1, {2.5f, 4.9f, 4.9f, 0.0f, 0.0f}},
                        {2.1f, 2, {1.1f, 2.1f, 3.1f, 3.1f, 1.55f, 0.0f, 0.0f}},
                        {2.0f, 0, {0.1f, 0.1f}}};
  PostEffectManager& post = PostEffectManager::Instance();
  for (const Case& c : cases) {
    post.StartBlur({1, 2, 3}, 0.4f, c.strength, c.steps);
    EXPECT_EQ(post.SampleDist, 0.4f);
    for (std::size_t step = 0; step < c.expected.size(); ++step) {
      post.OnPhysicsStep();
      EXPECT_NEAR(post.SampleStrength, c.expected[step], 1e-5f) << c.steps << ", step " << step;
    }
  }
}

}  // namespace
