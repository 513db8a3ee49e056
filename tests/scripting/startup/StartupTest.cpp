/*
 * Runs the whole game as a separate process with small scripts as its content, then judges it by
 * output, exit status, log and files left behind. A PlayerRun keeps its folders between launches,
 * so a later one sees the preferences of the one before. Several scripts count their runs there to
 * act differently after a restart.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/PlayerRun.h"
#include "velto/core/Files.h"

using namespace testing;
using namespace velto;

namespace {

// The resolution is chosen and stored before main runs, or the default -1 would be printed. Large
// screens keep their shape and the height is cut: 1080 * 1920 / 2340 = 886.15 gives 886, and 1080
// * 1280 / 2037 = 678.6 gives 678. HighFramerate, set in the first run, gives 60 fps in the
// second.
TEST(StartupTest, TheFirstLaunchChoosesAResolutionAndPreferencesOutliveTheRun) {
  PlayerRun game({{"scripts/main.lua", R"(function main()
    local runs = GamePrefs.GetInt("runs", 0)
    print(("%dx%d high %d, %d fps, run %d"):format(Velto.Screen.width, Velto.Screen.height,
        GamePrefs.GetInt("HighResolution", -1), Velto.Application.targetFrameRate, runs))
    GamePrefs.SetInt("runs", runs + 1)
    GamePrefs.SetInt("HighFramerate", 1)
    return _ANDROID and _PUBLISH and USE_SDK and USE_OSKIT and USE_GAMEPAD
  end)"}});
  const ProcessResult first = game.Play({"--size=2340x1080", "--frames=0"});
  EXPECT_EQ(first.output, "1920x886 high 1, 30 fps, run 0\n");
  EXPECT_EQ(first.status, 0);
  EXPECT_THAT(first.log, Not(ContainsRegex("\\[(error|warning|exception)\\]")));
  EXPECT_EQ(game.Play({"--size=1600x90", "--frames=0"}).output, "1600x90 high 1, 60 fps, run 1\n");

  // Without its data folder the game counts as launched for the first time.
  RemoveFolder(game.GetDataFolder());
  EXPECT_EQ(game.Play({"--size=2037x1080", "--frames=0"}).output,
            "1280x678 high 0, 30 fps, run 0\n");
}

TEST(StartupTest, OnlyTheBooleanTrueFromMainIsASuccess) {
  PlayerRun game;
  // A truthy 1, a main that is no function and a syntax error must all fail the start.
  for (const char* script : {"function main() return 1 end", "main = 'true'", "\nfunction main("}) {
    game.Write({{"scripts/main.lua", script}});
    const ProcessResult result = game.Play();
    EXPECT_NE(result.status, 0) << script;
    EXPECT_THAT(result.log, HasSubstr("Lua main intialize failed.")) << script;
  }
}

TEST(StartupTest, DamagedPreferencesDoNotStopTheStartAndASyntaxErrorNamesItsModuleAndLine) {
  PlayerRun game(
      {{"scripts/ui/login.lua", "local a\nlocal = 1"},
       {"scripts/main.lua", "function main() print(pcall(require, 'ui.login')) return true end"}});
  MakeFolders(game.GetDataFolder());
  // The text is broken twice: it lacks closing braces and gives a string where a number belongs.
  WriteFileAtomically(game.GetDataFolder() + "/preferences", R"({"IntPrefs": {"Version": "x")");
  const ProcessResult result = game.Play({"--frames=0"});
  EXPECT_THAT(result.output, AllOf(StartsWith("false"), HasSubstr("ui.login:2:")));
  EXPECT_EQ(result.status, 0);
}

TEST(StartupTest, AGameKilledWhileItSavesStartsWithWholePreferences) {
  // The text repeats the save's number 100000 times, so a start with saves above 0 returns true
  // only if number and text belong together. Its size, 200000 bytes for a one-digit number, gives
  // the kill a chance of landing inside a save.
  PlayerRun game({{"scripts/main.lua", R"(function main()
    local saves = GamePrefs.GetInt("saves", 0)
    if saves > 0 then return GamePrefs.GetString("text", "") == (saves .. ","):rep(100000) end
    for saves = 1, math.huge do
      GamePrefs.SetInt("saves", saves)
      GamePrefs.SetString("text", (saves .. ","):rep(100000))
      GamePrefs.Save()
      print("saved " .. saves)
    end
  end)"}});
  const std::unique_ptr<Process> saving = game.Start();
  // By then a complete file exists, so the next start must find one.
  ASSERT_TRUE(saving->WaitForOutput("saved 3"));
  saving->Signal(SIGKILL);
  saving->Wait();

  EXPECT_EQ(game.Play({"--frames=0"}).status, 0);
  EXPECT_THAT(ListFiles(game.GetDataFolder()), Not(Contains(EndsWith(".tmp"))));
}

TEST(StartupTest, TheBackKeyReachesOnlyThisRunsHandlerAndQuitsThoughTheSaveFails) {
  std::string keys;  // all along, since the restart takes as many frames as its requests do
  for (int frame = 2; frame < 20000; frame += 5)
    keys += std::to_string(frame) + " key press Escape\n";
  // In run 1 the handler restarts the game by loading First; keys go on arriving, yet "back 1"
  // appears once, so the old handler is gone. In run 2 it puts a folder where the preferences file
  // belongs, so the save fails, and the game must still quit with status 0.
  PlayerRun game({{"keys", keys}, {"scripts/main.lua", R"(function main()
    local run = GamePrefs.GetInt("run", 0) + 1
    GamePrefs.SetInt("run", run)
    BasicTool.HandleEscape()
    BasicTool.RegisterEscapeHandler(function()
      print("back", run)
      if run == 1 then return XRes.LoadScene("First") end
      local file = Velto.Application.persistentDataPath .. "/preferences"
      os.remove(file)
      GUtility.CreateDirectory(file .. "/in the way")
      BasicTool.KillApplication()
    end)
    return true
  end)"}});
  const ProcessResult result = game.Play({"--input", game.GetGameFolder() + "/keys"});
  EXPECT_EQ(result.output, "back\t1\nback\t2\n");
  EXPECT_THAT(result.log, AllOf(HasSubstr("preferences"), Not(HasSubstr("has been destroyed"))));
  EXPECT_EQ(result.status, 0);
}

TEST(StartupTest, MisuseIsAnErrorAtTheScriptsLineAndTheRunGoesOn) {
  const ProcessResult result = PlayerRun({{"scripts/main.lua", R"(function main()
    local object, gone = Velto.SceneObject("Here"), Velto.SceneObject("Gone")
    Velto.Object.DestroyImmediate(gone)
    for _, misuse in ipairs{
      function() object.SetActive(nil, true) end,
      function() gone:SetActive(true) end,
      function() object:SetActive({}) end,
      function() object.transform = object.transform end,
    } do
      print((select(2, pcall(misuse)):match("^[^:]*:%d+:")))
    end
    return true
  end)"}})
                                   .Play({"--frames=1"});
  EXPECT_EQ(result.output, "main:5:\nmain:6:\nmain:7:\nmain:8:\n");
  EXPECT_EQ(result.status, 0);
}

TEST(StartupTest, ModulesComeFromTheStoreInEverySceneAndAnEditShowsInTheNextRun) {
  // The parentheses around pcall keep its false and drop the message. The callback calls require
  // after the scene has changed.
  PlayerRun game({{"scripts/ui/login.lua", "return 'login'"},
                  {"assets/town.scene", "{}"},
                  {"scripts/main.lua", R"(function main()
                    XRes.LoadSceneAsync("town", function()
                      print(require "ui.login", (pcall(require, "ui.absent")))
                    end)
                    return true
                  end)"}});
  EXPECT_EQ(game.Play({"--frames=5"}).output, "login\tfalse\n");
  game.Write({{"scripts/ui/login.lua", "return 'edited'"}});
  EXPECT_EQ(game.Play({"--frames=5"}).output, "edited\tfalse\n");
}

TEST(StartupTest, EveryRestartGetsAFreshMachineAndNothingOldFires) {
  // Runs 1 to 19 leave things behind that would fail or print if they reached the next run: a
  // global, a Window, a task, a timer and a scene callback. Sleeper, under Darozoro, outlives the
  // restart, so the next run wakes it to prove that its old function does not fire, then renames
  // it so that Find returns the new one. OnDestroyed is bound to error while a restart follows;
  // run 20 leaves it unbound and quits.
  PlayerRun game({{"scripts/main.lua", R"(function main()
    assert(seen == nil)
    seen = true
    local run = GamePrefs.GetInt("run", 0) + 1
    GamePrefs.SetInt("run", run)
    local canvas = Velto.SceneObject.Find("UI/Canvas").transform
    assert(canvas.childCount == 1 and not Velto.SceneObject.Find("Window"))
    Velto.SceneObject("Window").transform:SetParent(canvas)

    Velto.StartTask(function()
      while true do
        assert(GamePrefs.GetInt("run", 0) == run, "an old task runs")
        coroutine.yield()
      end
    end)
    local function old() assert(GamePrefs.GetInt("run", 0) == run, "an old function runs") end
    LuaTimerEx.Tick(1)
    LuaTimerEx.Add(0, 20, old)

    local sleeper = Velto.SceneObject.Find("Darozoro").transform:Find("Sleeper")
    if sleeper then
      assert(sleeper:GetComponent(LuaComponent).LuaModule == nil)
      sleeper.sceneObject:SetActive(true)
      sleeper.name = "Awake"
    end
    sleeper = Velto.SceneObject("Sleeper", Velto.SceneObject.Find("Darozoro").transform)
    sleeper:SetActive(false)
    LuaComponent.Bind(sleeper, {}, {{LuaComponentFunc.OnEveryFrame, old}})
    if run < 20 then
      LuaComponent.Bind(Velto.SceneObject.Find("Window"), {}, {{LuaComponentFunc.OnDestroyed, error}})
    end

    writer = AsyncIO(Velto.Application.persistentDataPath .. "/journal")
    writer:Write("run " .. run)

    if run < 20 then
      XRes.LoadScene("First")
      XRes.LoadSceneAsync("First", function() print("an old callback runs") end)
    else
      print("done")
      Velto.Application.Quit()
    end
    return true
  end)"}});
  const ProcessResult result = game.Play();
  EXPECT_EQ(result.output, "done\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.log, Not(ContainsRegex("\\[(error|exception)\\]")));
  // The journal has one user at a time, so run 20 could open it only after run 19's writer was
  // closed.
  EXPECT_THAT(ReadTextFile(game.GetDataFolder() + "/journal"), Optional(HasSubstr("run 20")));
}

// With nothing to draw, unpaced frames would use up the version request's time at once.
TEST(StartupTest, ARestartWaitsForTheServersAndEmptiesTheCollisionRegistry) {
  // The second fighter, with cid run * 10, strikes and the callback prints whom it hit. A fighter
  // left in the registry by run 1 would add its cid to the 2 of the second run.
  PlayerRun game(
      {{"assets/fighter.template", R"({
    "components": [{"class": "AliveData"}, {"class": "Alive"}],
    "children": [{"name": "model", "children": [{"name": "Head_Empty"}]}]})"},
       {"assets/body.asset", R"({"class": "BodyBoxConfig",
    "ReceiveDamageBoxes": [{"BoxWidth": 50, "BoxHeight": 50}]})"},
       {"assets/punch.asset",
        R"({"class": "HeroAttackCheckPoint", "AttackBoxWidth": 150, "AttackBoxHeight": 120})"},
       {"scripts/main.lua", R"(
    local load, find = Velto.Resources.Load, Velto.SceneObject.Find
    local function fighter(cid)
      local hero = Velto.Object.Instantiate(load "fighter", find("Darozoro").transform):GetComponent(Alive)
      hero.cid, hero.BodyBox = cid, load "body"
      hero:generateBoneNogPoint()
      BoxesManager.Instance:Register(hero)
      return hero
    end

    function main()
      local run = GamePrefs.GetInt("run", 0) + 1
      GamePrefs.SetInt("run", run)
      fighter(run)
      fighter(run * 10):IsHitEventHits(load "punch", nil, function(ids) print(table.concat(ids, ",")) end)
      find("UI").transform:Find("Canvas").sceneObject:SetActive(false)
      if run == 1 then XRes.LoadScene("First") else Velto.Application.Quit() end
      return true
    end)"}});
  const ProcessResult result = game.Play();
  EXPECT_EQ(result.output, "1\n2\n");
  EXPECT_EQ(result.status, 0) << result.log;
}

TEST(StartupTest, TheBootScreenSpeaksTheStoredLanguageAndScriptsMoveItsBar) {
  PlayerRun game({{"scripts/main.lua", R"(function main()
    BasicTool.BootProgress(0.5, "heroes")
    for _, part in ipairs{"BottomInfo/Content", "BottomInfo/Progress", "VersionInfo/Text"} do
      print(Velto.SceneObject.Find("BootScreen/" .. part):GetComponent(Velto.UI.Text).text)
    end
    GamePrefs.SetString("LocalLanguage", "en")
    return true
  end)"}});
  // No language is stored yet, so the text is Chinese; main then stores en for the next run.
  EXPECT_THAT(game.Play({"--frames=0"}).output, StartsWith("正在启动\n"));
  EXPECT_EQ(game.Play({"--frames=5", "--size=1280x720"}).output,
            "Starting\n50.00 %  heroes\nversion 1.31.12.27\n");

  const Color32 filled(0xf2, 0xa5, 0x3a);
  const Screenshot screen = game.GetScreenshot();
  // At 0.5 the filled part ends between x 600 and 680, around the middle of the 1280 wide screen.
  EXPECT_EQ(screen.At(600, 118), filled);
  EXPECT_NE(screen.At(680, 118), filled);
}

}  // namespace
