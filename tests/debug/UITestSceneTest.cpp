// The UI test scene, played by the real player with --scene UITest.
#include <gmock/gmock.h>

#include "support/PlayerRun.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kUITest = "--scene=UITest";

// Prints the scene's top objects, then the frame from the frame of its `main` on, so that --frames
// shows where counting starts.
constexpr const char* kCountingTest = R"(
  print("top", _DEBUG, _ANDROID, USE_SDK)
  function main()
    local roots = {}
    for _, transform in ipairs(Velto.Object.FindAll(Velto.Transform, true)) do
      if not transform.parent then roots[#roots + 1] = transform.sceneObject.name end
    end
    table.sort(roots)
    print("main", table.concat(roots, " "))
    Velto.StartTask(function()
      for frame = 1, math.huge do coroutine.yield() if frame % 20 == 0 then print(frame) end end
    end)
  end)";

PlayerRun UITestGame(const std::string& uiTest) {
  return PlayerRun(
      {{"scripts/main.lua", "function main() print('the usual start') return true end"},
       {"scripts/ui_test.lua", uiTest}});
}

// As a designer starts it: no boot screen, updater, root object or server holder. Beside the scene
// stand only the task runner, the binding layer's proxy and the agent that the resource system
// reports its stages to.
TEST(UITestSceneTest, RunsTheTestChunkInsteadOfTheBootFlowAndCountsFramesFromIt) {
  PlayerRun game = UITestGame(kCountingTest);
  const ProcessResult result = game.Play({"--scene", "UITest", "--headless", "--frames", "60"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output,
            "top\ttrue\tnil\tnil\nmain\tCOROUTINES LuaProxy OSKITAgent UI UITest\n20\n40\n60\n");
  EXPECT_THAT(result.log, Not(HasSubstr("[error]")));
  for (const char* boot : {"BootScreen", "Updater", "CheckUpdate", "ServerObject"})
    EXPECT_THAT(result.log, Not(HasSubstr(boot))) << boot;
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

// The chunk may destroy the scene's start component at once; its machine still calls main.
TEST(UITestSceneTest, AChunkThatDestroysItsStartComponentStillHasItsMainCalled) {
  PlayerRun game = UITestGame(R"(
    for _, transform in ipairs(Velto.Object.FindAll(Velto.Transform, true)) do
      if transform.sceneObject.name == 'UITest' then
        Velto.Object.DestroyImmediate(transform.sceneObject)
      end
    end
    print('top')
    function main() print('main') end)");
  const ProcessResult result = game.Play({kUITest, "--headless", "--frames=10"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "top\nmain\n");
}

TEST(UITestSceneTest, AnUnknownSceneIsRefused) {
  const ProcessResult result = UITestGame(kCountingTest).Play({"--scene=Nowhere"});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.log, HasSubstr("Nowhere"));
}

}  // namespace
