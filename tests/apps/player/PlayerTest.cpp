/*
 * Runs the player as a separate process on small Lua games and checks its exit status, output and
 * log. PlayerRun writes the game's files and starts the player, while ScriptedServer stands in for
 * the server where the length of the start matters. The cases cover frame limits, options, failed
 * starts, script errors, wrong arguments, signals and the clocks of a fixed-step run. What a
 * script prints is compared as output; errors are looked for in the log.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/PlayerRun.h"
#include "support/ScriptedServer.h"
#include "velto/core/Files.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

FileSet MainScript(const std::string& source) { return {{"scripts/main.lua", source}}; }

// The task prints "started" before its first yield, so still within main, and then one number for
// each frame that resumes it. It never ends by itself.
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
  // The script quits by itself, as no frame limit is given. A failed assert would stop main and
  // show up as a status other than 0.
  PlayerRun game(MainScript(R"(
    function main()
      local app = Velto.Application
      assert(app.platform == Velto.RuntimePlatform.IPhone)
      assert(app.internetReachability == Velto.NetworkReachability.Mobile)
      print(Velto.Screen.width .. "x" .. Velto.Screen.height .. " " .. app.persistentDataPath)
      app.Quit()
      return true
    end)"));
  // Here values follow an equals sign, while other tests pass them as separate arguments; the
  // player takes both.
  const ProcessResult result = game.Play({"--platform=iphone", "--network=mobile", "--size=64x48"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output, "64x48 " + game.GetDataFolder() + "\n");
  EXPECT_TRUE(velto::FolderExists(game.GetDataFolder()));
}

TEST(PlayerTest, AFailedStartExitsWithTheReason) {
  // In order: main raises an error, the script does not parse, main returns something other than
  // true, and there is no main at all.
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
  // The first task fails in the second file one frame after the start; the other prints a frame
  // later, which shows that the game went on.
  PlayerRun game(MainScript(R"(function main()
    Velto.StartTask(function() coroutine.yield() require("ai.brain").think() end)
    Velto.StartTask(function() coroutine.yield() coroutine.yield() print("later") end)
    return true
  end)"));
  game.Write({{"scripts/ai/brain.lua", "return {\n think = function() error('no idea') end }"}});
  const ProcessResult result = game.Play({"--frames", "3"});
  EXPECT_EQ(result.status, 0);
  // The first text is the place of the error, the second its caller in main.lua, which only the
  // traceback can name.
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
    // MatchesRegex has to match the whole log, so a second line, such as a traceback, would fail
    // the test.
    EXPECT_THAT(result.log, AllOf(MatchesRegex("darozoro: [^\n]*\n"), HasSubstr(culprit)));
  }
}

TEST(PlayerTest, CtrlCAndAClosedTerminalQuitInGoodOrder) {
  std::signal(SIGHUP, SIG_DFL);  // The player would inherit its being ignored.
  for (const int signal : {SIGINT, SIGHUP}) {
    PlayerRun game(MainScript(kCountFrames));
    const std::unique_ptr<Process> player = game.Start();
    // The signal must not arrive before main has run, or this would test an interrupted start
    // instead.
    ASSERT_TRUE(player->WaitForOutput("started"));
    player->Signal(signal);
    EXPECT_EQ(player->Wait().status, 0) << signal;
  }
}

// How many frames the start took, then each frame's clocks and a tween that the physics steps
// drive.
constexpr const char* kTraceClocks = R"(
  function main()
    print(Velto.Time.frameCount)
    Velto.Application.targetFrameRate = 7
    local thing = Velto.SceneObject("thing").transform
    GameTween.DOMoveX(thing, 1, 0.5, false):SetEase(XEase.Linear):SetUpdate(XUpdateType.Fixed, true)
    Velto.StartTask(function()
      local T = Velto.Time
      for _ = 0, 8 do
        print(string.format("%.9g %.9g %.9g %.9g %.9g", T.time, T.fixedTime, T.unscaledTime,
                            T.timeSinceSceneLoad, thing.position.x))
        coroutine.yield()
      end
      Velto.Application.Quit()
    end)
    return true
  end)";

TEST(PlayerTest, AFixedStepRunIsTheSameHoweverLongTheStartTook) {
  PlayerRun game(MainScript(kTraceClocks));
  ScriptedServer server;
  // The first run gets its answer at once and sets the trace to compare with.
  server.Announce(131, 1227);
  const ProcessResult quick = game.Play(server.GetOptions());
  ASSERT_EQ(quick.status, 0) << quick.log;

  server.Answer(ScriptedServer::kVersionPath, "", ScriptedServer::Manner::Stalls);
  const auto player = game.Start(server.GetOptions());
  // Waiting for the request puts the whole second of sleep inside the start; the announcement then
  // lets the player go on.
  server.WaitForRequest(ScriptedServer::kVersionPath);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  server.Announce(131, 1227);
  const ProcessResult slow = player->Wait();
  ASSERT_EQ(slow.status, 0) << slow.log;

  // stoi stops at the line break, so this reads only the frame count on the first line; trace
  // drops that line and keeps the rest.
  const auto startFrames = [](const std::string& output) { return std::stoi(output); };
  const auto trace = [](const std::string& output) { return output.substr(output.find('\n') + 1); };
  // Shows that the stall did lengthen the start; without it, equal traces would prove nothing.
  EXPECT_GT(startFrames(slow.output), startFrames(quick.output));
  EXPECT_EQ(trace(slow.output), trace(quick.output));
  // The clocks begin at 0 however many frames the start took. At 7 frames per second one frame is
  // 1/7 s, or 0.142857149 as a float, while the fixed clock stands at 0.14, as it moves in whole
  // steps.
  EXPECT_THAT(trace(quick.output), testing::StartsWith("0 0 0 0 0\n0.142857149 0.140000001 "));
}

}  // namespace
