// The scene view in the real player: what the level-design components draw, seen from above.
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "support/PlayerRun.h"

namespace {

using velto::Color32;

// A camera high above the origin looks straight down, so that world x and z are screen x and y.
constexpr int kWidth = 640, kHeight = 360;
constexpr float kHalfHeightInUnits = 12;
constexpr float kPixelsPerUnit = kHeight / 2 / kHalfHeightInUnits;

constexpr const char* kScene = R"({ "objects": [
  { "name": "Main", "tag": "MainCamera", "position": [0, 30, 0], "rotation": [90, 0, 0],
    "components": [{ "class": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#000000",
                     "orthographic": true, "orthographicSize": 12, "nearClipPlane": 1, "farClipPlane": 100 }] },
  { "name": "Start", "components": [{ "class": "UITestInitialize" }] },
  { "name": "Grid", "position": [3, 4, 5], "components": [{ "class": "EditorMapGird", "rangeX": 10, "rangeZ": 5 }] },
  { "name": "Ball", "position": [-9, 0, 6], "rotation": [0, 30, 0], "scale": [2, 1, 1],
    "components": [{ "class": "EditorHelpBall", "m_Radius": 2 }] },
  { "name": "Path",
    "components": [{ "class": "EditorMovePathCanvas", "pathPoints": [[3, 0, -8], [14, 0, -8], [14, 0, -2]] }] }
]})";

constexpr const char* kQuitSoon = R"(
  function main()
    Velto.StartTask(function()
      for i = 1, 3 do coroutine.yield() end
      Velto.Application.Quit()
    end)
  end)";

using Kind = std::function<bool(Color32)>;

bool Near(Color32 a, Color32 b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}
Kind Is(Color32 color) {
  return [color](Color32 pixel) { return Near(pixel, color); };
}

const Color32 kGrey(128, 128, 128), kBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 255, 0),
    kYellow(255, 235, 4), kBlack(0, 0, 0);

// Whether a pixel of that kind lies within two pixels of the world point (x, 0, z).
bool Shows(const Screenshot& shot, float x, float z, const Kind& kind) {
  const int cx = static_cast<int>(kWidth / 2 + x * kPixelsPerUnit);
  const int cy = static_cast<int>(kHeight / 2 + z * kPixelsPerUnit);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (kind(shot.At(cx + dx, cy + dy))) return true;
    }
  }
  return false;
}

Screenshot Play(const std::vector<std::string>& options) {
  PlayerRun game({{"scripts/main.lua", "function main() return true end"},
                  {"scripts/ui_test.lua", kQuitSoon},
                  {"assets/Editors.scene", kScene}});
  std::vector<std::string> all = {"--scene=Editors", "--size=640x360"};
  all.insert(all.end(), options.begin(), options.end());
  const ProcessResult result = game.Play(all);
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_THAT(result.log, testing::Not(testing::HasSubstr("[error]")));
  return game.GetScreenshot();
}

TEST(SceneViewTest, TheMainCameraShowsTheComponentsLinesBehindWhatStandsBeforeThem) {
  const Screenshot shot = Play({"--scene-view"});
  const struct {
    float x, z;
    Color32 color;
  } expected[] = {
      {3, 8.5f, kGrey},     {0, 8.5f, kBlue},     {5.5f, 0, kRed},
      {10, 2.5f, kGreen},   {-3.5f, -5, kGreen},  {8.5f, -8, kYellow},
      {14, -4.5f, kYellow}, {-5.54f, 4, kYellow},  // the circle's far end, turned and stretched
  };
  for (const auto& [x, z, color] : expected)
    EXPECT_TRUE(Shows(shot, x, z, Is(color))) << x << " " << z;
  EXPECT_FALSE(Shows(shot, -9.5f, 6.5f, Is(kYellow)));  // inside the circle
  EXPECT_FALSE(Shows(shot, 12, 8.5f, Is(kGreen)));      // no range beyond its corner

  // A marker's cube hides the lines through its middle.
  const Kind line = [](Color32 c) { return Near(c, kYellow) || Near(c, kGrey) || Near(c, kBlack); };
  EXPECT_FALSE(line(shot.At(static_cast<int>(kWidth / 2 + 14 * kPixelsPerUnit),
                            static_cast<int>(kHeight / 2 - 8 * kPixelsPerUnit))));
}

TEST(SceneViewTest, WithoutTheOptionTheComponentsDrawNothing) {
  const Screenshot shot = Play({});
  for (const Color32 pixel : shot.pixels) ASSERT_EQ(pixel, kBlack);
}

}  // namespace
