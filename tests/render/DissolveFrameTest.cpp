/*
 * Plays a scripted scene up to a given frame and judges the dissolve by counting pixels of three
 * colours in the screenshot. One run stops halfway, the other after the end, and the two counts
 * are compared. The script prints from the dissolve's callback, so its output shows when the
 * material came back.
 */
#include <gmock/gmock.h>

#include "support/PlayerRun.h"

namespace {

// A white cube fills most of a black screen, and dissolves out over a second of ten frames.
const char* kGame = R"(
  function main()
    Velto.Application.targetFrameRate = 10
    local boot = Velto.SceneObject.Find("BootScreen")
    if boot then boot:SetActive(false) end
    local eye = Velto.SceneObject("eye")
    eye.tag = "MainCamera"
    local camera = eye:AddComponent(Velto.Camera)
    camera.clearFlags, camera.backgroundColor = Velto.CameraClearFlags.SolidColor, Color(0, 0, 1, 1)
    local character = Velto.SceneObject("character")
    local cube = Velto.Primitives.Create(Velto.PrimitiveType.Cube)
    cube.transform:SetParent(character.transform, false)
    cube.transform.position, cube.transform.localScale = Vector3(0, 0, 3), Vector3(2.5, 2.5, 2.5)
    local renderer = cube:GetComponent(Velto.MeshRenderer)
    renderer.sharedMaterial = Velto.Material(Velto.Shader.Find("Velto/Unlit"))
    local dissolve = {}
    for i = 1, 3 do dissolve[i] = Velto.Material(Velto.Shader.Find("Battle/Dissolve")) end
    BasicTool.CommonDissolveSimple(dissolve, character, 1, false, XEase.Linear, function()
      print("back in " .. renderer.sharedMaterial.shader.name)
    end)
    return true
  end)";

struct Counts {
  int background = 0, edge = 0, body = 0;
};

// The ranges don't overlap, so a pixel counts at most once, and blended shades may count for
// nothing. For example (0, 0, 255) is background, (255, 140, 0) is edge and (255, 255, 255) is
// body.
Counts CountPixels(const Screenshot& screen) {
  Counts counts;
  for (const velto::Color32& pixel : screen.pixels) {
    if (pixel.b > 200 && pixel.r < 50) ++counts.background;
    if (pixel.r > 200 && pixel.g > 100 && pixel.g < 180 && pixel.b < 60) ++counts.edge;
    if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) ++counts.body;
  }
  return counts;
}

TEST(DissolveFrameTest, HalfwayTheEdgeGlowsAndAtTheEndTheMaterialIsBack) {
  PlayerRun game({{"scripts/main.lua", kGame}});
  // At ten frames a second, five frames are half of the one-second dissolve.
  ASSERT_EQ(game.Play({"--frames", "5"}).status, 0);
  const Counts halfway = CountPixels(game.GetScreenshot());
  EXPECT_GT(halfway.edge, 50);
  EXPECT_GT(halfway.background, 1000) << "the screen shows through where it is eaten away";

  // Fourteen frames are 1.4 seconds, past the end. The callback reads the shader name when it
  // runs, so this exact line means that it ran once and that the material was already back.
  const ProcessResult end = game.Play({"--frames", "14"});
  EXPECT_EQ(end.output, "back in Velto/Unlit\n");
  const Counts whole = CountPixels(game.GetScreenshot());
  EXPECT_EQ(whole.edge, 0);
  EXPECT_GT(whole.body, halfway.body);
}

}  // namespace
