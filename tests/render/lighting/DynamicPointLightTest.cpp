/*
 * Steps point lights through their cycles and reads back the four-component shader globals they
 * feed. The lights move either through explicit Sim calls with a clock value or through the
 * frames, and DynamicPointLightManager writes their values into two vectors and two matrices once
 * a frame. A frame must therefore run, or OnLateFrame be called, between changing a light and
 * checking a global. Slot n of a vector belongs to the nth light shown, and an unused slot reads
 * intensity 1 and multiplier 0.
 */
#include "render/lighting/DynamicPointLightInstance.h"
#include "render/lighting/DynamicPointLightManager.h"
#include "support/LuaTest.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/Scene.h"

namespace {

using namespace velto;

using DynamicPointLightTest = LuaTest;

TEST_F(DynamicPointLightTest, FourLightsAreShownUntilTheirCycleIsOver) {
  AddResources(
      {{"hit.asset",
        R"({"class": "HeroAttackCheckPoint", "hitReact": {"dynamicLightInstance": "flash"}})"},
       {"flash.template", R"({"components": [{"class": "DynamicPointLightWap", "SimMode": true,
                   "Intensity": [[0, 2]], "IntensityMultiplier": 3, "IntensityFallOffDistance": 5,
                   "Gradient": [[0, [1, 0, 0]], [1, [0, 0, 1]]]}]})"}});
  // Five lights for four slots, told apart by their x. The fifth finds no slot free.
  Run(R"(local flash = Velto.Resources.Load('hit').hitReact.dynamicLightInstance.sceneObject
         for x = 1, 5 do Velto.Object.Instantiate(flash).transform.position = Vector3(x, 7, 0) end)");
  const auto lights = Scene::FindAll<DynamicPointLightInstance>();
  // The first Sim gives the light its starting clock and the second moves it on. Here 1.5 s passes
  // the end of the cycle, so the light at x = 1 goes; the next one stops a quarter of the way
  // through.
  for (const float tick : {10.0f, 11.5f}) lights[0]->Sim(tick);
  for (const float tick : {10.0f, 10.25f}) lights[1]->Sim(tick);
  Frames(2);

  const auto expectShown = [](const char* when) {
    // The size is checked before GetMatrix because the script below leaves arrays of one and of
    // five vectors under these names, which are not the 16 floats of a matrix.
    const auto matrix = [](const char* name) {
      const PropertyValue* global = Shader::FindGlobal(name);
      EXPECT_EQ(global->array.size(), 16u) << name;
      return global->GetMatrix();
    };
    const auto vector = [](const char* name) {
      EXPECT_EQ(Shader::FindGlobal(name)->kind, PropertyValue::Kind::Vector) << name;
      return Shader::GetGlobalVector(name);
    };
    EXPECT_EQ(Scene::FindAll<DynamicPointLightInstance>().size(), 4u) << when;
    // The curve's 2 times IntensityMultiplier 3 gives 6. The fourth slot is back at its default,
    // since the light at x = 5 does not move up when the first one goes.
    EXPECT_EQ(vector("_ORVPointLightIntensity"), Vector4(6, 6, 6, 1)) << when;
    EXPECT_EQ(vector("_ORVPointLightMultiplier"), Vector4(1, 1, 1, 0)) << when;
    // Row 0 of the positions holds the x of the lights, while row 0 of the colours is one light's
    // whole colour: a quarter of the way from red to blue, (0.75, 0, 0.25).
    EXPECT_EQ(matrix("_ORVPointLightPosition")[0], Vector4(2, 3, 4, 0)) << when;
    EXPECT_EQ(matrix("_ORVPointLightColor")[0], Vector4(0.75f, 0, 0.25f, 1)) << when;
  };
  expectShown("first");

  // A script may set the same globals as other kinds between frames; the next frame's are whole.
  Run(R"(local S, V4 = Velto.Shader, Vector4
         S.SetGlobalFloat('_ORVPointLightIntensity', 9)
         S.SetGlobalColor('_ORVPointLightMultiplier', Color(9, 9, 9, 9))
         S.SetGlobalVectorArray('_ORVPointLightPosition', {V4(9, 9, 9, 9)})
         S.SetGlobalVectorArray('_ORVPointLightColor', {V4(9, 9, 9, 9), V4(), V4(), V4(), V4()}))");
  Frames();
  expectShown("after a script's");
}

// A light of its own scene object, stepped by the frames: one a tenth of a second.
DynamicPointLightInstance& AddLight(bool oneShot, float fallOff) {
  auto& light = SceneObject::Create("light").AddComponent<DynamicPointLightInstance>();
  light.OneShot = oneShot;
  light.IntensityFallOffDistance = fallOff;
  // Intensity rises from 0 to 1 over the cycle, so the published intensity is the light's place in
  // its cycle.
  light.Intensity = AnimationCurve::Linear(0, 0, 1, 1);
  return light;
}

TEST_F(DynamicPointLightTest, LightsAreSampledInTheirCycleAndOneShotsGoWithTheirObjects) {
  Run("Velto.Application.targetFrameRate = 10");
  const auto intensity = [] { return Shader::GetGlobalVector("_ORVPointLightIntensity"); };
  DynamicPointLightManager::Instance();
  Frames();
  EXPECT_EQ(intensity(), Vector4(1, 1, 1, 1)) << "no lights";
  EXPECT_EQ(Shader::GetGlobalVector("_ORVPointLightMultiplier"), Vector4(0));

  DynamicPointLightInstance& looping = AddLight(false, 0.005f);
  Handle<DynamicPointLightInstance> once = &AddLight(true, 5);
  // Seven frames make six steps of 0.1 s, hence 0.6.
  Frames(7);  // the first step adds no time
  EXPECT_NEAR(intensity().x, 0.6f, 1e-4);
  // Both values fit (5 / distance) squared with the distance held to at least 0.01: 500 squared is
  // 250000, and 5 gives 1.
  EXPECT_EQ(Shader::GetGlobalVector("_ORVPointLightMultiplier"), Vector4(250000, 1, 0, 0));
  // The next frame adds 0.1 s, and 2.5 s into cycles of one second is 0.5.
  looping.Lifetime = 2.4f;
  Frames();
  EXPECT_NEAR(intensity().x, 0.5f, 1e-4);
  Frames(4);
  EXPECT_FALSE(once) << "a one-shot light goes with its object after one cycle";
  EXPECT_EQ(intensity().y, 1);

  DynamicPointLightManager::SetConfig({[] { return false; }});
  const float shown = intensity().x;
  Frames(3);
  EXPECT_EQ(intensity().x, shown) << "switched off, the last frame stays";
  // The default configuration has to be back before the direct call below, or nothing new would be
  // published.
  DynamicPointLightManager::SetConfig({});

  // In single precision 0.7 s leaves just under one cycle of 0.1 s, not a whole number of them.
  looping.CycleTime = 0.1f;
  looping.Lifetime = 0.7f;
  // Called directly, so that no frame time is added to the Lifetime just set.
  DynamicPointLightManager::Instance()->OnLateFrame();
  EXPECT_NEAR(intensity().x, 1, 1e-5);
}

}  // namespace
