#include <gmock/gmock.h>

#include "support/PlayerRun.h"

namespace {

// Seen from straight above on a 200 by 200 screen, 20 pixels to a unit: a grey floor, and a cube
// two units over it, at x and z -3, that the light, slanting along +z, shades onto the floor from z
// -2.7 to -1.1. Its top is as bright as the floor.
std::string Game(const std::string& light) {
  return R"(
  function main()
    local boot = Velto.SceneObject.Find("BootScreen")
    if boot then boot:SetActive(false) end
    local eye = Velto.SceneObject("eye")
    local camera = eye:AddComponent(Velto.Camera)
    camera.orthographic, camera.orthographicSize = true, 5
    camera.clearFlags, camera.backgroundColor = Velto.CameraClearFlags.SolidColor, Color(0, 0, 0, 1)
    eye.transform.position, eye.transform.eulerAngles = Vector3(0, 10, 0), Vector3(90, 0, 0)
    Velto.RenderSettings.ambientLight = Color(0.2, 0.2, 0.2, 1)
    sun = Velto.SceneObject("sun"):AddComponent(Velto.Light)
    sun.type, sun.intensity = Velto.LightType.Directional, 0.6
    sun.transform.eulerAngles = Vector3(60, 0, 0)
    )" + light +
         R"(
    local lit = Velto.Material(Velto.Shader.Find("Velto/Lit"))
    for _, place in ipairs({{Vector3(0, 0, 0), Vector3(10, 0.1, 10)}, {Vector3(-3, 2, -3), Vector3(1, 1, 1)}}) do
      local cube = Velto.Primitives.Create(Velto.PrimitiveType.Cube)
      cube.transform.position, cube.transform.localScale = place[1], place[2]
      cube:GetComponent(Velto.MeshRenderer).sharedMaterial = lit
    end
    return true
  end)";
}

// The floor's brightness in the shade and in the open.
struct Floor {
  int shade, open;
};

Floor Look(const std::string& light) {
  PlayerRun game({{"scripts/main.lua", Game(light)}});
  EXPECT_EQ(game.Play({"--frames", "2", "--size", "200x200"}).status, 0);
  const Screenshot screen = game.GetScreenshot();
  const auto at = [&](float x, float z) {
    return screen.At(static_cast<int>(100 + 20 * x), static_cast<int>(100 + 20 * z)).g;
  };
  return {at(-3, -1.9f), at(3, 3)};
}

TEST(ShadowFrameTest, TheBrightestDirectionalLightWithShadowsShadesTheFloorBelowWhatItLights) {
  const Floor none = Look("");
  EXPECT_NEAR(none.shade, none.open, 6) << "no shadows unless the light casts them";

  const Floor hard = Look("sun.shadows = Velto.LightShadows.Hard");
  EXPECT_LT(hard.shade, hard.open - 40);
  EXPECT_EQ(hard.open, none.open);

  const Floor soft = Look("sun.shadows = Velto.LightShadows.Soft");
  EXPECT_NEAR(soft.shade, hard.shade, 6) << "soft only blurs the edge";

  const Floor faint = Look("sun.shadows, sun.shadowStrength = Velto.LightShadows.Hard, 0.5");
  EXPECT_GT(faint.shade, hard.shade + 15);
  EXPECT_LT(faint.shade, faint.open - 15);
}

}  // namespace
