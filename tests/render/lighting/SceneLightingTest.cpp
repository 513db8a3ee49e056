/*
 * Drives one RenderSettingsInstance from Lua and from animation events and checks the shader
 * globals it publishes. The fixture builds the instance with the preset `day` and runs one frame,
 * so a test starts with that preset's globals in place. Some changes reach the globals at once and
 * others at the next frame, which is why the tests run frames before some checks and not before
 * others. The adjustment mode and offset are static and shared with later tests, so they have to
 * be put back.
 */
#include <cmath>

#include "render/lighting/RenderSettingsInstance.h"
#include "render/lighting/RenderSettingsModifierObject.h"
#include "render/post/PostEffectManager.h"
#include "render/quality/RenderGlobals.h"
#include "support/LuaTest.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/graphics/Shader.h"

namespace {

using namespace velto;
using Mode = RenderGlobals::eADJUSTMENT_MODE;

// `lighting` starts from the preset `day`; `night` is another. A frame is a tenth of a second.
class SceneLightingTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // The holder is inactive while the component is added, so that Config is already set when the
    // instance wakes up.
    Run(R"(
      Velto.Application.targetFrameRate = 10
      day, night = RenderSettingsConfig(), RenderSettingsConfig()
      day.FogDistStart, day.FogDistEnd, day.FogHeightStart, day.FogHeightEnd = 10, 30, 0, 10
      day.AdjustmentScaleBase = Color(0.25, 0.5, 1, 1)
      night.FogDistStart, night.FogDistEnd, night.FogHeightStart, night.FogHeightEnd = 2, 4, 1, 5
      night.AdjustmentScaleBase = Color(1, 1, 1, 1)
      night.GlobalLightRotation = Vector3(0, 90, 0)
      holder = Velto.SceneObject("RenderSettingsInstance")
      holder:SetActive(false)
      lighting = holder:AddComponent(RenderSettingsInstance)
      lighting.Config = day
      holder:SetActive(true)
      function global(name) return Velto.Shader.GetGlobalVector("_ORV" .. name) end)");
    Frames();
  }
  void TearDown() override {
    // The mode is static and would otherwise carry over into the next test.
    RenderGlobals::EnvironmentAdjustmentMode = Mode::NONE;
    LuaTest::TearDown();
  }

  // Looks the Lua global up at each call and requires it to hold a live instance.
  RenderSettingsInstance& Lighting() { return *Eval<RenderSettingsInstance*>("lighting"); }
  // The event's text names the setting, the object carries a modifier or a preset, the float is
  // the duration in seconds, and the integer serves as a flag.
  void Send(const char* text, Ref<Object> object, float seconds, int integer = 0) {
    const auto event = Make<AnimationEvent>();
    event->stringParameter = text;
    event->objectParameter = object;
    event->floatParameter = seconds;
    event->intParameter = integer;
    Lighting().ApplyRenderSettings(event.Get());
  }
};

TEST_F(SceneLightingTest, SwapsAndResetsGiveTheGlobalsWorkedOutByHand) {
  // FogParams is the start, 1 / (end - start), the height's end and 1 / (height end - height
  // start): for day 10, 1/20, 10, 1/10. EnvAdjustScale is twice the colour. A swap copies the new
  // values into `day` itself, so its FogDistStart becomes 2, and a reset brings back the first
  // values even after two swaps.
  Run(R"(
    expectNear(global "FogParams", Vector4(10, 0.05, 10, 0.1))
    expectNear(global "EnvAdjustScale", Vector4(0.5, 1, 2, 1))
    lighting:ApplyRenderSettingConfig(night)
    expectNear({global "FogParams", global "CharLightDirection0", global "CharDirectionToLight0"},
               {Vector4(2, 0.5, 5, 0.25), Vector4(1, 0, 0, 0), Vector4(-1, 0, 0, 0)})
    expectEqual(day.FogDistStart, 2)
    lighting:ApplyRenderSettingConfig(RenderSettingsConfig())
    lighting:ResetConfigToDefault()
    expectNear(global "FogParams", Vector4(10, 0.05, 10, 0.1))
    expectEqual(day.AdjustmentScaleBase, Color(0.25, 0.5, 1, 1))
    lighting:ResetConfigToDefault()
    day.FogDistEnd = 10
    lighting:ApplyAtSceneLoad())");
  Frames();
  Run("expectNear(global 'EnvAdjustScale', Vector4(0.5, 1, 2, 1))");
  // FogDistEnd was set to 10, equal to the start, so 1 / (end - start) is infinite.
  EXPECT_TRUE(std::isinf(Shader::GetGlobalVector("_ORVFogParams").y));
  const Vector4 light = Shader::GetGlobalVector("_ORVCharLightDirection0");
  // The z of a forward direction turned by one degree about both x and y.
  EXPECT_NEAR(light.z, std::cos(glm::radians(1.0f)) * std::cos(glm::radians(1.0f)), 1e-3);
}

TEST_F(SceneLightingTest, TheAdjustmentModeChoosesThePairAtEachAccess) {
  RenderGlobals::EnvironmentAdjustmentMode = Mode::NO_REFLECTIONS;
  RenderGlobals::AdjustmentOffset = Color(0.1f, 0.1f, 0.1f, 1);
  // Assigning AdjustmentColor writes the pair of the mode in force, here AdjustmentNoRelfScale,
  // and leaves AdjustmentScaleBase alone. The published offset adds the static one: 0.2 + 0.1 =
  // 0.3 in red.
  Run("lighting.AdjustmentColor, lighting.AdjustmentColorAdd = Color(1, 0, 0.25, 1), Color(0.2, 0, "
      "0, 1)");
  Frames();
  // Put back after the frame has published it; the global keeps the sum until another frame.
  RenderGlobals::AdjustmentOffset = Color(0, 0, 0, 1);
  Run(R"(
    expectNear({global "EnvAdjustScale", global "EnvAdjustOffset"},
               {Vector4(2, 0, 0.5, 1), Vector4(0.3, 0.1, 0.1, 0)})
    expectEqual({lighting.AdjustmentNoRelfScale, lighting.AdjustmentScaleBase},
                {Color(1, 0, 0.25, 1), Color(0.25, 0.5, 1, 1)}))");
  RenderGlobals::EnvironmentAdjustmentMode = Mode::NONE;
  Run("expectEqual(lighting.AdjustmentColor, Color(0.25, 0.5, 1, 1))");
}

TEST_F(SceneLightingTest, OnlyTheCurrentInstanceClearsItselfAndAMissingOneIsMade) {
  // The newest instance becomes the current one. Destroying the older one must leave it in place,
  // and once the current one is gone, asking for Instance logs an error and makes a bare one.
  Run(R"(
    local other = Velto.SceneObject("other"):AddComponent(RenderSettingsInstance)
    expectEqual(RenderSettingsInstance.Instance, other)
    Velto.Object.DestroyImmediate(lighting.sceneObject)
    expectEqual(RenderSettingsInstance.Instance, other)
    Velto.Object.DestroyImmediate(other.sceneObject)
    made = RenderSettingsInstance.Instance
    expectEqual({made.sceneObject.name, made.PostFXDistortIntensity, made.Config, made.gyro},
                {"RenderSettingsInstance", Vector2(0, 0), nil, nil}))");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("RenderSettingsInstance is NULL!"));
  Frames();
  // The values without a preset: fog from 5 to 50 and heights from -1 to 20.
  Run("expectNear(global 'FogParams', Vector4(5, 1 / 45, 20, 1 / 21))");
}

TEST_F(SceneLightingTest, EventsModifySettingsForTheirDurationAndFlagsAtOnce) {
  auto dark = Make<RenderSettingsModifier>();  // an empty curve gives 0
  auto turn = Make<RenderSettingsModifier>();
  turn->Vec = Vector3(0, 90, 0);
  auto kept = Make<RenderSettingsModifier>();
  kept->IsInfinity = true;
  Send("GlobalLightRotation", turn, 0.5f);
  Send("FogDistEnd", dark, 0.5f);
  Send("AdjustmentColorAdd", kept, 0.3f);
  Send("IsStartMotionBlur", nullptr, 0, 1);
  // The rotation reaches its global at once, but FogDistEnd changes just the field for now: the
  // global still holds day's 1/20.
  Run(R"(
    expectNear(global "CharLightDirection0", Vector4(1, 0, 0, 0))
    expectNear({lighting.FogDistEnd, global("FogParams").y}, {0, 0.05})
    expectEqual(lighting.IsStartMotionBlur, true))");
  // Six frames outlast the durations. FogDistEnd returns to 30, while the modifier with IsInfinity
  // keeps its zeros.
  Frames(6);
  Run(R"(
    expectEqual({lighting.FogDistEnd, lighting.AdjustmentOffsetBase}, {30, Color(0, 0, 0, 0)})
    expectNear(global("CharLightDirection0").z, 0.9997, 1e-3))");
  EXPECT_TRUE(PostEffectManager::Instance()._isStartMotionBlur);
  Send("Config", Eval<Object*>("night"), 0, 1);
  // This swap, sent with duration 0 and integer 1, is still in force three frames later.
  Frames(3);
  Run("expectEqual(lighting.FogDistStart, 2)");
  // This one is accepted. The next three fail in turn: an empty name, a preset where a modifier is
  // needed, and an unknown setting.
  Send("PostFXDistortIntensity", dark, 1);
  Send("", dark, 1);
  Send("FogColor", Eval<Object*>("night"), 1);
  Send("Fog", dark, 1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Animation Event data ERROR!",
                                                 "RenderSettingsModifier CAN NOT BE FOUND!",
                                                 "Fog  : CAN NOT BE FOUND!"));
}

TEST_F(SceneLightingTest, AColourSceneFadesInRealTimeAlsoWhilePaused) {
  Run(R"(
    Velto.Time.timeScale = 0
    lighting.AdjustmentColor = Color(1, 1, 1, 1)
    fader = Velto.SceneObject("fader"):AddComponent(ColorScene)
    fader:Enable(100, 1))");
  Frames(5);
  // Half a second of the one-second fade from 255 to 100 takes off 155 / 2 = 77.5, although
  // timeScale is 0.
  Run("expectNear(lighting.AdjustmentColor.r, (255 - 77.5) / 255, 1e-3)");
  // Runs past the end of the fade, where the colour must stop at 100 and not go on.
  Frames(7);
  Run(R"(
    expectNear(lighting.AdjustmentColor, Color(100 / 255, 100 / 255, 100 / 255, 100 / 255))
    fader:Disable(1))");
  Frames(12);
  // A duration of 0 reaches the target in one frame: 51 / 255 = 0.2.
  Run("expectNear(lighting.AdjustmentColor, Color(1, 1, 1, 1)); fader:Enable(51, 0)");
  Frames();
  Run("expectNear(lighting.AdjustmentColor.g, 0.2)");
}

}  // namespace
