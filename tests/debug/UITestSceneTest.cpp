// The UI test scene, played by the real player with --scene UITest.
#include <gmock/gmock.h>

#include "support/PlayerRun.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kUITest = "--scene=UITest";

// Prints each frame from the frame of its `main` on, so that --frames shows where counting starts.
constexpr const char* kCountingTest = R"(
  print("top", _DEBUG, _ANDROID, USE_SDK)
  function main()
    print("main", Velto.SceneObject.Find("UI/Canvas") ~= nil)
    Velto.StartTask(function()
      for frame = 1, math.huge do coroutine.yield() print(frame) end
    end)
  end)";

PlayerRun UITestGame(const std::string& uiTest) {
  return PlayerRun(
      {{"scripts/main.lua", "function main() print('the usual start') return true end"},
       {"scripts/ui_test.lua", uiTest}});
}

TEST(UITestSceneTest, RunsTheTestChunkInsteadOfTheBootFlowAndCountsFramesFromIt) {
  PlayerRun game = UITestGame(kCountingTest);
  const ProcessResult result = game.Play({kUITest, "--frames=3"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "top\ttrue\tnil\tnil\nmain\ttrue\n1\n2\n3\n");
  EXPECT_THAT(result.log, Not(HasSubstr("[error]")));
  EXPECT_THAT(result.log, Not(AllOf(HasSubstr("BootScreen"), HasSubstr("Updater"))));
}

// A scene of the game's own replaces the built-in one.
TEST(UITestSceneTest, StartsWithoutTheDebugParametersAndWithoutMain) {
  PlayerRun game = UITestGame("print('top only') Velto.Application.Quit()");
  game.Write(
      {{"assets/UITest.scene",
        R"({ "objects": [{ "name": "T", "components": [{ "class": "UITestInitialize" }] }] })"}});
  const ProcessResult result = game.Play({kUITest, "--frames=30"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "top only\n");
}

// The second start finds the machine of the first and calls its main again.
TEST(UITestSceneTest, ASecondStartCallsTheMachineThatExists) {
  PlayerRun game = UITestGame("print('top') function main() print('main') end");
  game.Write({{"assets/UITest.scene", R"({ "objects": [
    { "name": "A", "components": [{ "class": "UITestInitialize" }] },
    { "name": "B", "components": [{ "class": "UITestInitialize" }] }] })"}});
  const ProcessResult result = game.Play({kUITest, "--frames=30"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "top\nmain\nmain\n");
}

TEST(UITestSceneTest, AnUnknownSceneIsRefused) {
  const ProcessResult result = UITestGame(kCountingTest).Play({"--scene=Nowhere"});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.log, HasSubstr("Nowhere"));
}

}  // namespace
