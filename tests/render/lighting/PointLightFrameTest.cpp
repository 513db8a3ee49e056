/*
 * Renders five point lights before a dark wall in the real player, then reads pixels where the
 * lights stand. MakeRoom assembles the scene, the generated wall mesh, the script and the duel's
 * stage shader, and LitAt turns a place on the wall into a pixel. The room is played twice from
 * its start, for a short and a longer run, to compare the picture before and after the one-shot
 * light's cycle.
 */
#include <gmock/gmock.h>

#include "support/PlayerRun.h"
#include "velto/core/Files.h"
#include "velto/core/Format.h"

namespace {

using velto::Color32;

// A wall of many vertices, for the duel's stage shader lights vertices: four units wide and two
// high, facing the camera.
std::string WallMesh() {
  // Cells of 0.125 units, as x runs from -4 to 4 and y from -2 to 2. The loops over vertices
  // include their upper bound because a row of 64 cells has 65 vertices.
  constexpr int kColumns = 64, kRows = 32;
  std::string vertices, normals, triangles;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      vertices += velto::Format("[{0}, {1}, 0],", -4.0f + 8.0f * column / kColumns,
                                -2.0f + 4.0f * row / kRows);
      normals += "[0, 0, -1],";
    }
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Vertices are numbered row by row, 65 to a row. The cell at row 1, column 2 has corner 67
      // and above 132, giving the triangles 67,132,133 and 67,133,68.
      const int corner = row * (kColumns + 1) + column, above = corner + kColumns + 1;
      triangles += velto::Format("{0},{1},{2}, {0},{2},{3},", corner, above, above + 1, corner + 1);
    }
  }
  // The strings built above end in a comma, which JSON does not allow before a closing bracket, so
  // the last character is dropped.
  const auto list = [](std::string items) { return "[" + items.substr(0, items.size() - 1) + "]"; };
  return R"({"class": "Mesh", "vertices": )" + list(vertices) + R"(, "normals": )" + list(normals) +
         R"(, "triangles": )" + list(triangles) + "}";
}

// Four coloured lights before the wall, from left to right, the last of them a one-shot of a
// second; then a white one in the middle, the fifth.
constexpr const char* kRoom = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -7],
   "components": [{"class": "Camera", "clearFlags": "SolidColor", "backgroundColor": "black"}]},
  {"name": "Wall", "components": [{"class": "MeshRenderer", "sharedMesh": "wall",
   "sharedMaterials": ["stone"]}]},
  {"name": "Red", "position": [-3, 0, -0.3], "components": [{LIGHT, "OneShot": false, "Gradient": [[0, "red"]]}]},
  {"name": "Green", "position": [-1, 0, -0.3], "components": [{LIGHT, "OneShot": false, "Gradient": [[0, "lime"]]}]},
  {"name": "Blue", "position": [1, 0, -0.3], "components": [{LIGHT, "OneShot": false, "Gradient": [[0, "blue"]]}]},
  {"name": "Yellow", "position": [3, 0, -0.3],
   "components": [{LIGHT, "OneShot": true, "Gradient": [[0, "yellow"]]}]},
  {"name": "White", "position": [0, 1.5, -0.3], "components": [{LIGHT, "OneShot": false, "Gradient": [[0, "white"]]}]}
]})";

// Goes inside an object's braces in kRoom, so it has neither braces nor a final comma of its own.
// The fall-off of 1.2 is less than the 2 units between neighbouring lights, which keeps their
// colours apart.
constexpr const char* kLight =
    R"("class": "DynamicPointLightInstance", "CycleTime": 1, "Intensity": [[0, 1]], "IntensityFallOffDistance": 1.2)";

// With black ambient light, a place no light reaches stays black. At a tenth of a second a frame,
// the first print comes well within Yellow's one-second cycle, and the second, 12 frames later,
// after its end.
constexpr const char* kMain = R"(
  function main()
    local boot = Velto.SceneObject.Find("BootScreen")
    if boot then boot:SetActive(false) end
    Velto.Application.targetFrameRate = 10
    Velto.RenderSettings.ambientLight = Color(0, 0, 0, 1)
    Velto.SceneManager.LoadScene("room")
    Velto.StartTask(function()
      for _ = 1, 3 do coroutine.yield() end
      print("yellow", Velto.SceneObject.Find("Yellow") ~= nil)
      for _ = 1, 12 do coroutine.yield() end
      print("yellow", Velto.SceneObject.Find("Yellow") ~= nil)
    end)
    return true
  end)";

PlayerRun MakeRoom() {
  std::string room = kRoom;
  // Ends because kLight itself does not contain "LIGHT" in capitals; otherwise each replacement
  // would be found again.
  for (std::size_t at; (at = room.find("LIGHT")) != std::string::npos;) room.replace(at, 5, kLight);
  FileSet files = {
      {"scripts/main.lua", kMain},
      {"assets/room.scene", room},
      {"assets/wall.asset", WallMesh()},
      {"assets/stone.material", R"({"class": "Material", "shader": "shaders/Duel/Stage"})"}};
  // The shader sources come from the repository's example and keep their place under assets, where
  // stone.material's "shaders/Duel/Stage" looks for them.
  for (const char* name : {"Stage.shader", "Lighting.glsl"}) {
    const std::string path = std::string("examples/duel/assets/shaders/Duel/") + name;
    files[std::string("assets/shaders/Duel/") + name] =
        velto::ReadTextFile(RepositoryPath(path)).value();
  }
  return PlayerRun(files);
}

// Where a light stands on the wall, on a screen of 320 by 180.
Color32 LitAt(const Screenshot& screen, float x, float y) {
  // About 22.3 pixels a unit, 0.57735 being the tangent of half the view angle. A light at x = 3
  // is thus read at column 226 and one at x = -3 at column 93.
  constexpr float kPixelsPerUnit = 180 / (2 * 7 * 0.57735f);  // a view of 60 degrees, 7 units off
  return screen.At(static_cast<int>(160 + x * kPixelsPerUnit),
                   static_cast<int>(90 + y * kPixelsPerUnit));
}

TEST(PointLightFrameTest, FourLightsShowTheirColoursAndAOneShotGoesAfterItsCycle) {
  PlayerRun room = MakeRoom();
  const ProcessResult early = room.Play({"--frames", "5"});
  ASSERT_EQ(early.status, 0) << early.log;
  const Screenshot lit = room.GetScreenshot();
  // The factors pick the wanted channels: their sum must exceed 120, and a channel with factor 0
  // must stay below 40. Yellow, for example, needs r + g above 120 and b below 40.
  const auto isMostly = [](Color32 pixel, int r, int g, int b) {
    return pixel.r * r + pixel.g * g + pixel.b * b > 120 && (r || pixel.r < 40) &&
           (g || pixel.g < 40) && (b || pixel.b < 40);
  };
  EXPECT_TRUE(isMostly(LitAt(lit, -3, 0), 1, 0, 0)) << testing::PrintToString(LitAt(lit, -3, 0));
  EXPECT_TRUE(isMostly(LitAt(lit, -1, 0), 0, 1, 0)) << testing::PrintToString(LitAt(lit, -1, 0));
  EXPECT_TRUE(isMostly(LitAt(lit, 1, 0), 0, 0, 1)) << testing::PrintToString(LitAt(lit, 1, 0));
  EXPECT_TRUE(isMostly(LitAt(lit, 3, 0), 1, 1, 0)) << testing::PrintToString(LitAt(lit, 3, 0));
  // Exact black is expected because the nearest coloured lights are about 1.8 units away, beyond
  // their fall-off of 1.2.
  EXPECT_EQ(LitAt(lit, 0, 1.5f), Color32(0, 0, 0, 255)) << "the fifth light is never shown";

  // Twenty frames cover the script's 3 + 12 yields, so both lines are printed.
  const ProcessResult late = room.Play({"--frames", "20"});
  ASSERT_EQ(late.status, 0) << late.log;
  EXPECT_EQ(late.output, "yellow\ttrue\nyellow\tfalse\n");
  const Screenshot after = room.GetScreenshot();
  EXPECT_EQ(LitAt(after, 3, 0), Color32(0, 0, 0, 255)) << "the one-shot light is gone";
  // White does not move into the slot that Yellow gave up.
  EXPECT_EQ(LitAt(after, 0, 1.5f), Color32(0, 0, 0, 255)) << "and its slot stays empty";
  // Red has a constant curve and a single colour, so its pixel is the same at any point of its
  // cycle.
  EXPECT_EQ(LitAt(after, -3, 0), LitAt(lit, -3, 0));
}

}  // namespace
