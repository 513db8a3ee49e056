/*
 * Sends animation events to a RenderSettingsInstance and watches the fog globals change at once
 * and return after the event's duration.
 */
#include "render/lighting/RenderSettingsInstance.h"
#include "render/lighting/RenderSettingsModifierObject.h"
#include "support/LuaTest.h"
#include "velto/animation/AnimationEvent.h"

namespace {

using namespace velto;
using RenderSettingsTest = LuaTest;

TEST_F(RenderSettingsTest, LightingEventsChangeTheGlobalsForAWhile) {
  Run(R"(lighting = Velto.SceneObject('RenderSettingsInstance'):AddComponent(RenderSettingsInstance)
         night = RenderSettingsConfig()
         night.FogDistStart = 1
         function fog(name) return Velto.Shader.GetGlobalVector('_ORVFog' .. name).x end)");
  Frames();
  const auto send = [&](const char* text, Ref<Object> object) {
    const auto event = Make<AnimationEvent>();
    event->stringParameter = text;
    event->objectParameter = object;
    // Two frames' worth or more of change, short enough for FramesUntil to see the old value come
    // back.
    event->floatParameter = 0.2f;
    Eval<RenderSettingsInstance*>("lighting")->ApplyRenderSettings(event.Get());
  };

  send("Config", Eval<Object*>("night"));
  EXPECT_EQ(Eval<float>("fog('Params')"), 1);
  // With no Config set, the fog starts at 5, which returns when the event ends.
  FramesUntil("fog('Params') == 5");

  send("FogColor", Make<RenderSettingsModifier>());  // whose empty curve gives 0
  EXPECT_EQ(Eval<float>("fog('Color')"), 0);
  FramesUntil("fog('Color') > 0.29");

  // "Fog" names no setting, so this logs an error instead of changing anything.
  send("Fog", Make<RenderSettingsModifier>());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Fog  : CAN NOT BE FOUND!"));
}

}  // namespace
