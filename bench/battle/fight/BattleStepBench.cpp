// The duel's own scripts and models, with the computer on both sides.
#include "Bench.h"
#include "battle/collision/BoxesManager.h"
#include "render/effects/XEffectManager.h"
#include "scripting/startup/BindAll.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/core/Files.h"
#include "velto/lua/Machine.h"

using namespace velto;

namespace {

// A three-hundredth of this, 0.11 ms, is what the figure at the end is given to compare with.
constexpr double kStepSeconds = 0.033;

// Gives a function that says whether all is loaded, and one that takes a step.
constexpr const char* kFight = R"(
  local Command, Computer, Fighter, duel = require 'command', require 'computer', require 'fighter', require 'duel'
  local function Spawn(id, name, shot) return Fighter.New(Velto.Resources.Load('fighters/' .. name), id, 'effects/' .. shot) end
  local left, right = Spawn(1, 'ember', 'fireball'), Spawn(2, 'frost', 'frostball')
  local first, second = Computer.New(left, 2718), Computer.New(right, 3141)
  local pool, pending = XEffectManager.Instance, 2
  local function Loaded() pending = pending - 1 end
  pool:PreloadEffectPrefabs({ 'effects/hit', 'effects/guard', 'effects/gather', 'effects/dust' }, Loaded)
  pool:PreloadBulletPrefabs({ 'effects/fireball', 'effects/frostball' }, Loaded)
  pcall(require('sound').Register) -- sounds stay registered from one run to the next
  print = function() end
  duel.Begin(left, right)
  left:Animate(0.033)
  right:Animate(0.033) -- now both have their body boxes
  duel.Begin(left, right)
  return function() return pending == 0 end, function()
    duel.Step({ duel.isOver and Command.Rematch or first:GetCommand(), second:GetCommand() })
  end)";

// The keys are the names as listed below the folder, so a script lying directly in it is found as
// "duel.lua".
FileSet ReadFolder(const std::string& folder) {
  FileSet files;
  for (const std::string& name : ListFilesRecursively(folder)) {
    files[name] = ReadTextFile(JoinPath(folder, name)).value();
  }
  return files;
}

void BattleStep(benchmark::State& state) {
  EngineOptions options = MakeTestOptions();
  options.fixedStep = true;
  // The picture is tiny because drawing happens in engine.Step, which is kept out of the timed
  // part.
  options.width = options.height = 16;
  const ClassList& classes = GetAllClasses();
  Engine engine(options);
  AddResources(ReadFolder(RepositoryPath("examples/duel/assets")));
  const FileSet scripts = ReadFolder(RepositoryPath("examples/duel/scripts"));
  // The script's require 'duel' arrives here as "duel" and looks up "duel.lua"; at() throws for a
  // module that has no file. The loader refers to the local scripts, so that set has to last as
  // long as modules may be asked for.
  lua::Machine::SetChunkLoader([&](std::string_view name) -> std::optional<Bytes> {
    const std::string& code = scripts.at(std::string(name) + ".lua");
    return Bytes(code.begin(), code.end());
  });
  lua::Machine machine;
  machine.Register(classes);
  // The chunk returns two functions. The first turns true once both preload lists have reported,
  // each taking one off pending, and frames must run until then. The second takes one step; when
  // the duel is over it sends Rematch for the first side, so the timed loop can go on for any
  // number of steps.
  const lua::Results fight = machine.RunText(kFight, "fight");
  const lua::Function isLoaded{fight[0]};
  const lua::Function step{fight[1]};
  while (!isLoaded.Call()[0].IsTrue()) engine.Step();

  for (auto _ : state) {
    if (!step.Call().succeeded) return state.SkipWithError("the step failed");
    // Effects and sounds end in the frame, which is no part of the step.
    state.PauseTiming();
    engine.Step();
    state.ResumeTiming();
  }
  // Both managers are single instances that outlast this function, so they are emptied while the
  // engine still exists.
  BoxesManager::Instance().ClearAll();
  XEffectManager::Instance().ClearCache();
  // The loader is set for all machines and refers to scripts, so it is taken away before scripts
  // goes out of scope.
  lua::Machine::SetChunkLoader({});
}

const bench::Figure kStep("battle/a whole step of two fighters, from Lua", BattleStep,
                          kStepSeconds / 300);

}  // namespace
