#include <gmock/gmock.h>

#include <csignal>

#include "support/PlayerRun.h"
#include "velto/core/Files.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

FileSet MainScript(const std::string& source) { return {{"scripts/main.lua", source}}; }

constexpr const char* kCountFrames = R"(
  function main()
    Velto.StartTask(function()
      print("started")
      for frame = 1, math.huge do coroutine.yield() print(frame) end
    end)
    return true
  end)";

TEST(PlayerTest, QuitsTheGivenNumberOfFramesAfterMain) {
  const ProcessResult result = PlayerRun(MainScript(kCountFrames)).Play({"--frames", "3"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "started\n1\n2\n3\n");
}

TEST(PlayerTest, OptionsReachTheGame) {
  PlayerRun game(MainScript(R"(
    function main()
      local app = Velto.Application
      assert(app.platform == Velto.RuntimePlatform.IPhone)
      assert(app.internetReachability == Velto.NetworkReachability.Mobile)
      print(Velto.Screen.width .. "x" .. Velto.Screen.height .. " " .. app.persistentDataPath)
      app.Quit()
      return true
    end)"));
  const ProcessResult result = game.Play({"--platform=iphone", "--network=mobile", "--size=64x48"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "64x48 " + game.GetDataFolder() + "\n");
  EXPECT_TRUE(velto::FolderExists(game.GetDataFolder()));
}

TEST(PlayerTest, AFailedStartExitsWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"function main()\n error('no arena') end", "main:2: no arena"},
      {"function main(", "main:1:"},
      {"function main() return 1 end", "main"},
      {"", "main"}};
  for (const auto& [source, reason] : cases) {
    const ProcessResult result = PlayerRun(MainScript(source)).Play();
    EXPECT_EQ(result.status, 1) << source;
    EXPECT_THAT(result.log, HasSubstr(reason));
  }
}

TEST(PlayerTest, AScriptErrorIsLoggedWithItsTracebackAndTheNextFrameRuns) {
  PlayerRun game(MainScript(R"(function main()
    Velto.StartTask(function() coroutine.yield() require("ai.brain").think() end)
    Velto.StartTask(function() coroutine.yield() coroutine.yield() print("later") end)
    return true
  end)"));
  game.Write({{"scripts/ai/brain.lua", "return {\n think = function() error('no idea') end }"}});
  const ProcessResult result = game.Play({"--frames", "3"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.log, AllOf(HasSubstr("brain:2: no idea"), HasSubstr("main:2")));
  EXPECT_EQ(result.output, "later\n");
}

TEST(PlayerTest, AMistakeOnTheCommandLineGetsOneLine) {
  const PlayerRun empty;
  const std::string game = empty.GetGameFolder();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{game + "/absent"}, "absent"},           {{game}, "scripts/main.lua"},
      {{game, "--fullscreen"}, "--fullscreen"}, {{game, "--size", "0x9"}, "--size"},
      {{game, "--frames", "-1"}, "--frames"},   {{game, "--platform", "toaster"}, "toaster"}};
  for (const auto& [arguments, culprit] : cases) {
    const ProcessResult result = Process("darozoro", arguments).Wait();
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.log, AllOf(MatchesRegex("darozoro: [^\n]*\n"), HasSubstr(culprit)));
  }
}

TEST(PlayerTest, CtrlCAndAClosedTerminalQuitInGoodOrder) {
  std::signal(SIGHUP, SIG_DFL);  // The player would inherit its being ignored.
  for (const int signal : {SIGINT, SIGHUP}) {
    PlayerRun game(MainScript(kCountFrames));
    const std::unique_ptr<Process> player = game.Start();
    ASSERT_TRUE(player->WaitForOutput("started"));
    player->Signal(signal);
    EXPECT_EQ(player->Wait().status, 0) << signal;
  }
}

}  // namespace
