/*
 * Checks how a performance profile handed over from Lua and a scene's own limits combine into the
 * shader, particle, post-processing, reflection, light and layer settings in force. Steps are
 * driven mostly through Lua on one shared manager, and results are read back through Lua
 * properties, engine globals and hooks on the main camera. The fixture therefore resets the
 * manager and tags a main camera before each test. A named scene's limits come from an asset that
 * arrives over several frames, so those tests step the engine before they look, while an unnamed
 * scene or a forced profile takes effect within the call.
 */
#include "render/post/PostEffectManager.h"
#include "render/quality/RenderGlobals.h"
#include "render/quality/RenderLevelManager.h"
#include "render/quality/RenderLevelManagerTriggers.h"
#include "support/LuaTest.h"
#include "velto/device/SystemInfo.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;
using Info = RenderLevelInfoObject;

// A scene's limits, as its quality asset gives them.
std::string SceneLimits(int reflection, int post, std::string_view effects) {
  // The effects are pasted in as JSON text, so a caller passes a whole array such as "[4, 8, 2]".
  return R"({"class": "RenderLevelInfo", "GlobalEnvirInfo": {"reflectionQuality": )" +
         std::to_string(reflection) + R"(, "postFXQuality": )" + std::to_string(post) +
         R"(, "postFX": )" + std::string(effects) + "}}";
}

// Leaves the Lua globals camera, manager and profile(post, reflection) for the tests, the last of
// which builds a new record of defaults on each call.
class RenderLevelTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // Clears what an earlier test left in the manager before the script below stores its instance
    // in a global.
    RenderLevelManager::ResetForTests();
    // In Lua 0 counts as true, so profile(0, 1) keeps a post quality of 0, and only a missing
    // argument becomes 1.
    Run(R"(camera = Velto.SceneObject('Main'):AddComponent(Velto.Camera)
           camera.sceneObject.tag = 'MainCamera'
           manager = RenderLevelManager.Instance
           function profile(post, reflection)
             local p = RenderLevelInfoObject.EnvironmentInfo()
             p:SetDefaults()
             p.postFXQuality, p.reflectionQuality = post or 1, reflection or 1
             return p
           end)");
  }
  void TearDown() override {
    // The overrides are global, so a memory size set by one test would otherwise reach the next.
    SystemInfo::SetOverrides({});
    LuaTest::TearDown();
  }

  static bool HasPostHook() {
    return Camera::GetMain()->GetComponent<RenderLevelManagerPostRenderTrigger>() != nullptr;
  }
};

TEST_F(RenderLevelTest, NothingIsAppliedBeforeAProfileArrives) {
  // 600 is a marker: the manager reports its default of 1300, but neither reading that nor loading
  // a scene may write it to the engine while there is no profile.
  Shader::SetGlobalMaximumLod(600);
  EXPECT_EQ(Eval<int>("RenderLevelManager.ShaderLOD"), 1300);
  EXPECT_EQ(Eval<int>("RenderLevelManager.ParticleQuality"), Info::ePARTICLE_QUALITY::High);
  EXPECT_EQ(Eval<int>("RenderLevelManager.PostFXQuality"), Info::ePOSTFX_QUALITY::Off);
  EXPECT_TRUE(Eval<bool>("RenderLevelManager.DynamicLightsEnabled"));
  EXPECT_EQ(Eval<std::string>("RenderLevelManager.profileName"), "No Name");
  Run("manager:SceneLoaded('Stage')");
  Frames(2);
  EXPECT_EQ(Shader::GetGlobalMaximumLod(), 600);
  EXPECT_EQ(Eval<std::string>("manager.CurrentScene"), "Stage");
}

TEST_F(RenderLevelTest, AScenesAssetOnlyLowersTheProfile) {
  struct Case {
    int profilePost, profileReflection;
    std::string limits;
    int post, reflection;
    std::vector<int> effects;
  };
  // The lower of the two qualities wins on each axis. In the second case the profile's post
  // quality 0 beats the scene's 1, and of the effects 4, 8 and 2 the 8 is dropped while the others
  // keep their order. In the third the only effect is dropped, which leaves none.
  const Case cases[] = {
      {1, 1, SceneLimits(0, -1, "[2]"), -1, 0, {}},
      {0, 1, SceneLimits(1, 1, "[4, 8, 2]"), 0, 1, {4, 2}},
      {1, 0, SceneLimits(1, 1, "[16]"), 1, 0, {}},
  };
  int scene = 0;
  for (const Case& c : cases) {
    ++scene;
    // The asset is found under the scene's name in lower case, so Stage1 is served by
    // RenderLevelInfo_stage1. A new name for each case keeps earlier limits out.
    AddResources({{Format("data/LevelInfosData/RenderLevelInfo_stage{0}.asset", scene), c.limits}});
    Run(Format("manager:DataLoaded(profile({0}, {1})) manager:SceneLoaded('Stage{2}')",
               c.profilePost, c.profileReflection, scene));
    Frames(4);
    EXPECT_EQ(Eval<int>("RenderLevelManager.PostFXQuality"), c.post) << c.limits;
    // A quality that is on is not enough: the third case has quality 1 but no effect left, so it
    // gets no hook. The cases share one camera, so a hook that a later case does not call for has
    // to be gone again.
    const bool runs = c.post != Info::ePOSTFX_QUALITY::Off && !c.effects.empty();
    EXPECT_EQ(HasPostHook(), runs) << c.limits;
    if (runs) {
      EXPECT_EQ(PostEffectManager::Instance().GetEffects(), c.effects) << c.limits;
    }
    const bool reflects = c.reflection != Info::eREFLECTION_QUALITY::Off;
    EXPECT_EQ(Camera::GetMain()->GetComponent<RenderLevelManagerPreCullTrigger>() != nullptr,
              reflects);
  }
}

TEST_F(RenderLevelTest, OnlyTheLatestSceneRequestIsApplied) {
  AddResources({{"data/LevelInfosData/RenderLevelInfo_first.asset", SceneLimits(1, 1, "[2]")},
                {"data/LevelInfosData/RenderLevelInfo_second.asset", SceneLimits(1, 0, "[2]")}});
  // No frame passes between the calls, so both scene requests are outstanding together.
  Run("manager:DataLoaded(profile()) manager:SceneLoaded('First') manager:SceneLoaded('Second')");
  Frames(4);
  EXPECT_EQ(Eval<int>("RenderLevelManager.PostFXQuality"), Info::ePOSTFX_QUALITY::Low);

  // A scene being left gets nothing.
  Run("manager:SceneLoaded('First') manager:OnLoadScene()");
  // The request for First was still unanswered when the scene was left. These frames give its
  // asset time to arrive and be ignored.
  Frames(4);
  EXPECT_EQ(Eval<int>("RenderLevelManager.PostFXQuality"), Info::ePOSTFX_QUALITY::Low);
  EXPECT_TRUE(PostEffectManager::Instance().IsReleased());
}

TEST_F(RenderLevelTest, AnUnnamedSceneGetsTheProfileWithoutReflectionOrPostProcessing) {
  // Without a scene name there is no asset to wait for, so the results are checked without
  // stepping a frame. The LOD of 149 goes through as it is, while particle quality 7 lies above
  // the range and comes back as High.
  Run(R"(local p = profile()
         p.lod, p.particleQuality = 149, 7
         manager:DataLoaded(p)
         manager:SceneLoaded(nil))");
  EXPECT_EQ(Shader::GetGlobalMaximumLod(), 149);
  EXPECT_EQ(Eval<int>("RenderLevelManager.ShaderLOD"), 149);
  EXPECT_EQ(Eval<int>("RenderLevelManager.ParticleQuality"), Info::ePARTICLE_QUALITY::High)
      << "clamped";
  EXPECT_FALSE(Eval<bool>("RenderLevelManager.DynamicLightsEnabled"));
  EXPECT_FALSE(HasPostHook());
  EXPECT_EQ(Shader::GetGlobalTexture("_PlanarReflectionTex"), &Texture2D::GetBlack());

  // Both limits are tried from either side: 1100 is the lowest LOD without an adjustment and 1099
  // loses reflections, 1000 still has specular and 999 loses that too.
  const std::pair<int, RenderGlobals::eADJUSTMENT_MODE> modes[] = {
      {1300, RenderGlobals::eADJUSTMENT_MODE::NONE},
      {1100, RenderGlobals::eADJUSTMENT_MODE::NONE},
      {1099, RenderGlobals::eADJUSTMENT_MODE::NO_REFLECTIONS},
      {1000, RenderGlobals::eADJUSTMENT_MODE::NO_REFLECTIONS},
      {999, RenderGlobals::eADJUSTMENT_MODE::NO_REFLECTIONS_OR_SPECULAR}};
  for (const auto& [lod, mode] : modes) {
    Run(Format("local p = profile() p.lod = {0} manager:ForceApplyEnviromentSettings(p)", lod));
    EXPECT_EQ(RenderGlobals::EnvironmentAdjustmentMode, mode) << lod;
    EXPECT_TRUE(Eval<bool>("RenderLevelManager.DynamicLightsEnabled"));
  }
}

TEST_F(RenderLevelTest, HiddenLayersLeaveExactlyOneKindOfPropsOnTheCurrentCamera) {
  const int primary = 1 << LayerMask::NameToLayer("PropsPrimary");
  const int lowEnd = 1 << LayerMask::NameToLayer("PropsPrimaryLowend");
  const int planarOnly = 1 << LayerMask::NameToLayer("PlanarReflectionOnly");
  Run("RenderLevelManager.CurrentCamera = camera");
  // With nothing hidden by the profile the primary props are shown, so the low-end ones must go.
  // The camera also loses the layer meant for planar reflections, which HiddenLayerMask does not
  // list.
  Run("local p = profile() p.hiddenLayers = 0 manager:ForceApplyEnviromentSettings(p)");
  EXPECT_EQ(Eval<int>("camera.cullingMask"), ~lowEnd & ~planarOnly);
  EXPECT_EQ(Eval<int>("manager.HiddenLayerMask"), lowEnd);

  // All layers are switched on again, so the next mask shows only what the second call removes.
  Run("camera.cullingMask = -1");
  // Hiding the primary props brings the low-end ones back. The extra 2 is the bit of layer 1,
  // which is hidden just as asked.
  Run(Format("local p = profile() p.hiddenLayers = {0} manager:ForceApplyEnviromentSettings(p)",
             primary | 2));
  EXPECT_EQ(Eval<int>("camera.cullingMask"), ~primary & ~planarOnly & ~2);
  // A missing layer's bit is the last one.
  EXPECT_EQ(RenderLevelManager::LayerBit("No Such Layer"), static_cast<int>(1u << 31));
}

TEST_F(RenderLevelTest, ARecordsEngineQualityIsAppliedByDataLoadedAlone) {
  // Starting from 2 makes a change to the profile's 1 visible.
  QualitySettings::SetQualityLevel(2);
  Run("local p = profile() p.globalQualityLevel = 1 manager:ForceApplyEnviromentSettings(p)");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  Run("local p = profile() p.globalQualityLevel = 1 manager:DataLoaded(p)");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  // A nil record leaves the engine's level alone, but the manager goes back to default values,
  // with an LOD of 1300, under the name "unloaded".
  Run("manager:DataLoaded(nil)");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(Eval<std::string>("RenderLevelManager.profileName"), "unloaded");
  EXPECT_EQ(Eval<int>("manager.PerformanceInfo.GlobalEnvirInfo.lod"), 1300);
}

TEST_F(RenderLevelTest, TheProfileIsSharedWithTheScriptThatGaveIt) {
  // The LOD is changed after the handover and still counts, so the manager holds the script's own
  // record and not a copy of it.
  Run(R"(shared = profile()
         manager:DataLoaded(shared)
         shared.lod = 700
         manager:SceneLoaded(''))");
  EXPECT_EQ(Shader::GetGlobalMaximumLod(), 700);
  // Reading postFX gives a separate list: writing 2 into it leaves the record's first effect at 4.
  Run("shared:SetPostFX({4, 1}) list = shared.postFX list[1] = 2");
  EXPECT_EQ(Eval<int>("shared.postFX[1]"), 4);
}

// 800 itself still counts as low. The property follows each new override, so it does not hold on
// to an earlier answer.
TEST_F(RenderLevelTest, LowMemoryIsAtMost800Megabytes) {
  for (const auto& [megabytes, low] : {std::pair(800, true), std::pair(801, false)}) {
    SystemInfo::SetOverrides({.systemMemorySize = megabytes});
    EXPECT_EQ(Eval<bool>("RenderLevelManager.IsLowMemoryDevice"), low) << megabytes;
  }
}

}  // namespace
