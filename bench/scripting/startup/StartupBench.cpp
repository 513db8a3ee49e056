/*
 * Measures two startup costs without a counterpart: a Lua machine that registers every class, and
 * a whole run of a one-file game.
 */
#include "Bench.h"
#include "scripting/startup/BindAll.h"
#include "support/PlayerRun.h"
#include "velto/Engine.h"
#include "velto/core/Error.h"
#include "velto/lua/Machine.h"

using namespace velto;

namespace {

void RegisterEveryClass(benchmark::State& state) {
  Engine engine({});
  // The machine is a temporary, so each pass pays for destroying it as well.
  for (auto _ : state) lua::Machine().Register(GetAllClasses());
}

// The whole process: it packs the game, starts, calls `main` and quits.
void Launch(benchmark::State& state) {
  PlayerRun game({{"scripts/main.lua", R"(function main()
    print(Velto.Time.frameCount, Velto.Time.realtimeSinceStartup)
    return true
  end)"}});
  for (auto _ : state) {
    const ProcessResult result = game.Play({"--frames=0"});
    Require(result.status == 0, "the game did not start");
    state.counters["frames"] = std::stod(result.output);
    // Lua's print puts a tab between values. For "0\t0.35" the first stod stops at the tab and
    // gives 0; this one skips the tab as white space and gives 0.35.
    state.counters["engine seconds"] = std::stod(result.output.substr(result.output.find('\t')));
  }
}

const bench::Figure kRegister("scripting/a new machine with every class", RegisterEveryClass, 0.05);
const bench::Figure kLaunch("scripting/launch to main, one-file game", Launch);

}  // namespace
