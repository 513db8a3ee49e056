// The in-game log viewer: its capture of the log, and the viewer in the real player.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "support/EngineTest.h"
#include "support/PlayerRun.h"
#include "velto/core/Files.h"
#include "velto/graphics/Picture.h"
#include "velto/overlay/LogList.h"

namespace {

using namespace velto;
using testing::HasSubstr;
using testing::Not;

TEST(LogListTest, LinesFromManyThreadsCollapseIntoOnePerTextKindAndStack) {
  LogList list;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([] {
      for (int at = 0; at < 500; ++at) {
        Log::Write(at % 2 ? LogLevel::Warning : LogLevel::Info, "flood " + std::to_string(at % 5));
      }
    });
  }
  Log::Write(LogLevel::Error, "flood 0", "at main");
  for (std::thread& thread : threads) thread.join();
  list.Take();
  EXPECT_EQ(list.GetTotal(), 2001u);
  // Five texts, each as info or warning by its parity, and the error whose stack sets it apart.
  int flood = 0;
  for (const LogList::Line& line : list.GetLines()) {
    if (!line.text.starts_with("flood ")) continue;
    ++flood;
    EXPECT_EQ(line.count, line.level == LogLevel::Error ? 1 : 200) << line.text;
  }
  EXPECT_EQ(flood, 11);
}

TEST(LogListTest, KeepsTheLatestDistinctLinesAndStillCountsTheirRepeats) {
  LogList list;
  for (int at = 0; at < 12'000; ++at) Log::Info("line {0}", at);
  Log::Info("line 11999");
  list.Take();
  const auto& lines = list.GetLines();
  ASSERT_LE(lines.size(), LogList::kMostLines);
  EXPECT_GE(lines.size(), LogList::kMostLines * 9 / 10);
  EXPECT_EQ(lines.back().text, "line 11999");
  EXPECT_EQ(lines.back().count, 2);
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                           [](const auto& line) { return line.text == "line 0"; }));
}

// A first scene with the start-up chain and a viewer on an object with a listener of its hiding.
constexpr const char* kFirstScene = R"({ "objects": [
  { "name": "Initializer", "components": [{ "class": "Initializer" }] },
  { "name": "Viewer", "components": [{ "class": "LogViewer" }] }] })";

// The key opens the viewer; a tap on GM presses it; the key again, and GM again.
constexpr const char* kOpenAndPressGmTwice =
    "100 key press BackQuote\n110 touch down 0 477 701\n111 touch up 0 477 701\n"
    "120 key press BackQuote\n130 touch down 0 477 701\n131 touch up 0 477 701\n"
    "140 key press BackQuote\n";

std::string Replay(PlayerRun& game, const std::string& events) {
  game.Write({{"input", events}});
  return "--input=" + JoinPath(game.GetGameFolder(), "input");
}

// Whether the viewer's window covers the screen: its filter box is the toolkit's blue.
bool ShowsViewer(const Screenshot& shot) {
  const Color32 filter = shot.At(400, 720 - 45);
  return filter.b > filter.r + 30;
}

TEST(LogViewerTest, GmCallsTheMainScriptsToolOncePerPressAndHidesTheViewer) {
  PlayerRun game({{"scripts/main.lua", R"(
      function gm_show_tool() print("gm") Velto.Debug.LogWarning("gm again") end
      function main()
        Velto.StartTask(function()
          for i = 1, 30 do Velto.Debug.Log("again") coroutine.yield() end
        end)
        return true
      end)"},
                  {"assets/First.scene", kFirstScene}});
  MakeFolders(game.GetDataFolder());
  WriteFileAtomically(JoinPath(game.GetDataFolder(), "LogViewer.json"), R"({"filter": "again"})");
  const ProcessResult result =
      game.Play({"--size=1280x720", "--frames=200", Replay(game, kOpenAndPressGmTwice)});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "gm\ngm\n");
  const Screenshot shot = game.GetScreenshot();
  EXPECT_TRUE(ShowsViewer(shot));

  // The next run reads the settings back: a tap on the warnings box keeps the filter, and Close
  // hides the viewer without calling the tool.
  const ProcessResult again = game.Play(
      {"--size=1280x720", "--frames=200",
       Replay(game,
              "100 key press BackQuote\n110 touch down 0 230 701\n111 touch up 0 230 701\n"
              "130 touch down 0 521 701\n131 touch up 0 521 701\n")});
  EXPECT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.output, "");
  EXPECT_FALSE(ShowsViewer(game.GetScreenshot()));
  const auto settings = nlohmann::json::parse(
      ReadTextFile(JoinPath(game.GetDataFolder(), "LogViewer.json")).value_or("null"));
  EXPECT_EQ(settings.value("filter", ""), "again");
  EXPECT_EQ(settings.value("showWarnings", true), false);
  EXPECT_EQ(settings.value("showInfo", false), true);
}

// A picture whose rows are red above and blue below, as a PNG file keeps them: top row first.
std::string RedOverBluePng() {
  Picture picture{8, 8, true, {}};
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column)
      picture.pixels.insert(picture.pixels.end(), {std::uint8_t(row < 4 ? 255 : 0), 0,
                                                   std::uint8_t(row < 4 ? 0 : 255), 255});
  const Bytes png = EncodePng(picture);
  return {png.begin(), png.end()};
}

// The GM button shows its picture the right way up, where the caption would be.
TEST(LogViewerTest, GmShowsItsPicture) {
  PlayerRun game({{"scripts/main.lua", "function main() return true end"},
                  {"assets/gm.png", RedOverBluePng()},
                  {"assets/First.scene", R"({ "objects": [
                    { "name": "Initializer", "components": [{ "class": "Initializer" }] },
                    { "name": "Viewer", "components": [{ "class": "LogViewer", "gmImage": "gm" }] }] })"}});
  const ProcessResult result =
      game.Play({"--size=1280x720", "--frames=120", Replay(game, "100 key press BackQuote\n")});
  ASSERT_EQ(result.status, 0) << result.log;
  const Screenshot shot = game.GetScreenshot();
  // The right way up, the red pixels stand above the blue ones (rows count from the bottom).
  int red = 0, blue = 0;
  long redRows = 0, blueRows = 0;
  for (int x = 0; x < shot.width; ++x) {
    for (int y = shot.height - 60; y < shot.height; ++y) {
      const Color32 color = shot.At(x, y);
      if (color.r > 200 && color.b < 50) ++red, redRows += y;
      if (color.b > 200 && color.r < 50) ++blue, blueRows += y;
    }
  }
  ASSERT_GE(red, 64);
  ASSERT_GE(blue, 64);
  EXPECT_GT(redRows / red, blueRows / blue);
}

// A gesture control over the whole screen hears a tap, but not one on the shown viewer.
TEST(LogViewerTest, ATapOnTheViewerReachesNoGesture) {
  PlayerRun game({{"scripts/main.lua", "function main() return true end"},
                  {"scripts/ui_test.lua", R"(
                    function main()
                      local object = Velto.SceneObject("Area", Velto.SceneObject.Find("UI/Canvas").transform)
                      local area = object:AddComponent(Velto.RectTransform)
                      area:AttachToEdge(Velto.RectEdge.Left, 0, 1280)
                      area:AttachToEdge(Velto.RectEdge.Bottom, 0, 720)
                      local kinds = {}
                      for name, number in pairs(UIGestureType) do kinds[number] = name end
                      object:AddComponent(UIGestureControl):AddHandler(area, UIGestureType.All,
                          function(event) print(kinds[event.type]) end)
                    end)"},
                  {"assets/UITest.scene", R"({ "objects": [
                    { "name": "T", "components": [{ "class": "UITestInitialize" }] },
                    { "name": "Viewer", "components": [{ "class": "LogViewer" }] },
                    { "name": "UI", "layer": "UI", "children": [
                      { "name": "UICamera", "layer": "UI", "components": [{ "class": "Camera", "depth": 10,
                        "clearFlags": "Depth", "cullingMask": 32, "orthographic": true, "orthographicSize": 5 }] },
                      { "name": "Canvas", "layer": "UI", "components": [{ "class": "RectTransform" },
                        { "class": "Canvas", "renderMode": "Camera", "camera": "../UICamera", "planeDistance": 100 },
                        { "class": "CanvasScaler", "mode": "ScreenSize", "referenceResolution": [1280, 720] }] }] }] })"}});
  const ProcessResult result =
      game.Play({"--scene=UITest", "--size=1280x720", "--frames=60",
                 Replay(game,
                        "10 touch down 0 600 300\n11 touch up 0 600 300\n20 key press BackQuote\n"
                        "30 touch down 0 600 300\n31 touch up 0 600 300\n")});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "Down\nClick\nUp\n");
  EXPECT_TRUE(ShowsViewer(game.GetScreenshot()));
}

// The UI test scene's machine is not the main one, so GM only hides the viewer.
TEST(LogViewerTest, InTheUITestSceneGmCallsNothing) {
  PlayerRun game({{"scripts/main.lua", "function main() return true end"},
                  {"scripts/ui_test.lua", "function gm_show_tool() print('gm') end"},
                  {"assets/UITest.scene", R"({ "objects": [
                    { "name": "T", "components": [{ "class": "UITestInitialize" }] },
                    { "name": "Viewer", "components": [{ "class": "LogViewer" }] }] })"}});
  const ProcessResult result = game.Play({"--scene=UITest", "--size=1280x720", "--frames=130",
                                          Replay(game,
                                                 "10 key press BackQuote\n20 touch down 0 477 701\n"
                                                 "21 touch up 0 477 701\n")});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "");
  EXPECT_FALSE(ShowsViewer(game.GetScreenshot()));
}

// A tool that fails is logged and the viewer still hides, so the key opens it again; a tool that
// destroys the viewer's object takes the viewer with it.
TEST(LogViewerTest, AFailingOrDestroyingToolLeavesTheGameRunning) {
  const struct {
    const char* tool;
    bool showsAtTheEnd;
  } cases[] = {{"error('no tool today')", true},
               {"Velto.Object.DestroyImmediate(Velto.SceneObject.Find('Viewer'))", false}};
  for (const auto& [tool, showsAtTheEnd] : cases) {
    PlayerRun game({{"scripts/main.lua", std::string("function gm_show_tool() ") + tool +
                                             " print('gm') end function main() return true end"},
                    {"assets/First.scene", kFirstScene}});
    const ProcessResult result =
        game.Play({"--size=1280x720", "--frames=200", Replay(game, kOpenAndPressGmTwice)});
    EXPECT_EQ(result.status, 0) << tool << result.log;
    EXPECT_EQ(ShowsViewer(game.GetScreenshot()), showsAtTheEnd) << tool;
    EXPECT_EQ(result.output, showsAtTheEnd ? "" : "gm\n") << tool;
  }
}

}  // namespace
