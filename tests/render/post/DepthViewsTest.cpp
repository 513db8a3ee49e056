/*
 * Checks the extra views that cameras and materials get: depth maps, the ice and waterfall
 * textures, and the glass's shared reflection. Components are created from templates or added
 * directly, a frame or two lets them set up and render, and the results are read from their
 * textures, the shader globals and the materials. The globals outlast the component that set them,
 * so a test that expects one to be absent has to clear it first.
 */
#include "PostTest.h"
#include "render/post/DepthViews.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;
using DepthViewsTest = PostTest;

TEST_F(DepthViewsTest, DepthMapsAreAFractionOfTheScreenAndSeeTheScene) {
  AddResources({{"cams/low.template", R"({"components": [{"class": "Camera"},
                   {"class": "DepthManagerEnv", "_renderLevi": "low"}]})"},
                {"cams/high.template", R"({"components": [{"class": "Camera"},
                   {"class": "DepthManagerEnv"}, {"class": "DepthManagersPlayer"}]})"}});
  Run(R"(low = Velto.Object.Instantiate(Velto.Resources.Load('cams/low')):GetComponent(Velto.Camera)
         high = Velto.Object.Instantiate(Velto.Resources.Load('cams/high')):GetComponent(Velto.Camera)
         for _, c in ipairs({low, high}) do
           c.transform.position = Vector3(0, 0, -10)
           c.orthographic, c.orthographicSize = true, 4
         end)");
  // Position and projection are set after the cameras are made, so frames have to follow before
  // the depth maps show this view.
  Frames(2);
  const auto size = [&](const char* camera) {
    RenderTexture* texture = Eval<Camera*>(camera)->GetComponent<DepthManagerEnv>()->GetTexture();
    return std::pair(texture->GetWidth(), texture->GetHeight());
  };
  // "low" gives a quarter of the screen in both directions; without a level the map has half.
  EXPECT_EQ(size("low"), std::pair(kWidth / 4, kHeight / 4));
  EXPECT_EQ(size("high"), std::pair(kWidth / 2, kHeight / 2));
  RenderTexture* player = Eval<Camera*>("high")->GetComponent<DepthManagersPlayer>()->GetTexture();
  EXPECT_EQ(player->GetWidth(), kWidth);
  EXPECT_EQ(Shader::GetGlobalTexture("_DepthTexturePlayerssmana"), player);
  EXPECT_TRUE(Shader::GetGlobalTexture("_DepthTexturePlayerss"));
  // The square is 10 units away, of a far plane of 32; around it lies the white far plane.
  Graphics::Blit(player, nullptr);
  // The depth is linear, so the distance over the far plane, 0.3125, can be read straight from the
  // picture.
  EXPECT_NEAR(Center().r, 10.0f / 32, 0.02f);
  EXPECT_NEAR(Pixel(5, 5).r, 1, 0.01f);
  TakeLog();
}

TEST_F(DepthViewsTest, IceAndWaterfallViewsFollowTheShaderLod) {
  AddResources({{"fx/ice.template", R"({"components": [{"class": "CreatIceTex"}]})"},
                {"fx/fall.template", R"({"components": [{"class": "Camera"},
                   {"class": "WaterfallDistort"}]})"}});
  // The two effects are looked up by name, so they must exist under their parent before start
  // makes the views. The table keeps hold of them, since shown also has to read them when they are
  // inactive. The level of detail is set before the templates are instantiated because the views
  // depend on it.
  Run(R"(effects = {}
         for _, name in ipairs({'effect_byzhid_pubu04', 'effect_byzhid_pubu_lizi'}) do
           effects[name] = Velto.SceneObject(name)
           effects[name].transform.parent = Velto.SceneObject('effect_byzhid_pubu').transform
         end
         function start(lod)
           Velto.Shader.globalMaximumLOD = lod
           return Velto.Object.Instantiate(Velto.Resources.Load('fx/ice')),
                  Velto.Object.Instantiate(Velto.Resources.Load('fx/fall'))
         end
         function shown(name) return effects[name].activeSelf end)");
  Run("start(1000)");
  Frames(2);
  EXPECT_EQ(Shader::GetGlobalTexture("_GrabTextureFromIceCam")->GetWidth(), CreatIceTex::kSize);
  EXPECT_FALSE(Eval<bool>("shown('effect_byzhid_pubu04')"));
  EXPECT_TRUE(Eval<bool>("shown('effect_byzhid_pubu_lizi')"));
  // 1000 is not enough for the waterfall view, which appears below at 1001.
  EXPECT_FALSE(Shader::GetGlobalTexture("_MainTexDistort"));

  Run("start(500)");
  Frames(2);
  EXPECT_FALSE(Eval<bool>("shown('effect_byzhid_pubu_lizi')"));

  // The texture from the run at 1000 is still set; without this the check below would find it.
  Shader::SetGlobalTexture("_GrabTextureFromIceCam", nullptr);
  Run("ice, fall = start(500)");
  Frames(2);
  EXPECT_FALSE(Shader::GetGlobalTexture("_GrabTextureFromIceCam")) << "no ice view at 500";

  Run("ice, fall = start(1001)");
  Frames(2);
  RenderTexture* view = Eval<Camera*>("fall:GetComponent(Velto.Camera)")
                            ->GetComponent<WaterfallDistort>()
                            ->GetTexture();
  EXPECT_EQ(Shader::GetGlobalTexture("_MainTexDistort"), view);
  EXPECT_EQ(view->GetWidth(), kWidth / 2);

  // Switched off, its camera stops with the texture; switched on, both are back.
  auto& waterfall =
      *Eval<Camera*>("fall:GetComponent(Velto.Camera)")->GetComponent<WaterfallDistort>();
  // A separate camera that draws the waterfall's view. It stays when the component is switched off
  // and is used again later.
  Camera* behind = waterfall.GetCamera();
  ASSERT_TRUE(behind);
  // Held as a Ref, which turns false once its object is destroyed, so the old texture can be
  // checked after `view` has gone stale.
  const Ref<RenderTexture> old(view);
  waterfall.SetEnabled(false);
  Frames();
  EXPECT_FALSE(behind->IsEnabled());
  EXPECT_FALSE(old) << "destroyed";
  waterfall.SetEnabled(true);
  Frames();
  ASSERT_TRUE(waterfall.GetTexture());
  EXPECT_TRUE(behind->IsEnabled());
  // Switching on makes a new texture, so the camera's target and the global both have to point to
  // the new one.
  EXPECT_EQ(behind->GetTargetTexture(), waterfall.GetTexture());
  EXPECT_EQ(Shader::GetGlobalTexture("_MainTexDistort"), waterfall.GetTexture());
  TakeErrors();
}

TEST_F(DepthViewsTest, GlassSharesOneReflectionAndWaterGetsItsDepth) {
  AddResources({{"fx/glass.template", R"({"components": [{"class": "MeshRenderer"},
                   {"class": "FastGlass"}]})"}});
  Run(R"(mirror = Velto.SceneObject('Mirror'):AddComponent(Velto.Camera)
         other = Velto.SceneObject('Other'):AddComponent(Velto.Camera)
         function glass(camera, x)
           local g = Velto.Primitives.Create(Velto.PrimitiveType.Quad)
           g.transform.position = Vector3(x, 0, 0)
           g:GetComponent(Velto.MeshRenderer).material = Velto.Material(Velto.Shader.Find('QV/Glass'))
           return g
         end
         a, b = glass(mirror, -2), glass(other, 2))");
  // The cameras are set before the first frame, when the glasses need them.
  Eval<SceneObject*>("a")->AddComponent<FastGlass>().renderCamera = Eval<Camera*>("mirror");
  Eval<SceneObject*>("b")->AddComponent<FastGlass>().renderCamera = Eval<Camera*>("other");
  Frames(2);
  RenderTexture* shared = FastGlass::GetSharedTexture();
  ASSERT_TRUE(shared);
  // The first glass's camera draws the reflection for both. The second camera gets no target, yet
  // the second glass's material shows the shared texture.
  EXPECT_EQ(Eval<Camera*>("mirror")->GetTargetTexture(), shared);
  EXPECT_EQ(Eval<Camera*>("other")->GetTargetTexture(), nullptr);
  EXPECT_EQ(Eval<Texture*>(
                "b:GetComponent(Velto.MeshRenderer).sharedMaterial:GetTexture('_ReflectionTex')"),
            shared);

  Run(R"(water = camera.sceneObject:AddComponent(WaterManager)
         water.mat = Velto.Material(Velto.Shader.Find('Velto/Unlit')))");
  Frames();
  // A new material has no depth texture of its own. ReStart gives it one at once, so no frame is
  // run before the check.
  Run("water.mat = Velto.Material(Velto.Shader.Find('Velto/Unlit')) water:ReStart()");
  EXPECT_TRUE(Eval<Texture*>("water.mat:GetTexture('_DepthTexture')"));
}

}  // namespace
