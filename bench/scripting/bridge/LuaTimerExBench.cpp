/*
 * Times adding, deleting and ticking a timer while others wait, with 100,000 waiting against 100,
 * to show how the cost grows with their number.
 */
#include "Bench.h"
#include "scripting/bridge/LuaTimerEx.h"
#include "velto/Engine.h"
#include "velto/lua/Machine.h"

using namespace velto;

namespace {

// Later than the benchmark's steps reach, and spread over the slots.
constexpr int kFirstDelayMs = 1'000'000'000;
constexpr int kDelayApartMs = 10'000;

template <int kWaiting>
void AddDeleteAndStep(benchmark::State& state) {
  Engine engine({});
  lua::Machine machine;
  const auto function = *machine.RunText("return print", "bench")[0].template As<lua::Function>();
  // The last of 100,000 is due at 1,000,000,000 + 99,999 * 10,000 = 1,999,990,000 ms, which still
  // fits a 32-bit int.
  for (int i = 0; i < kWaiting; ++i)
    LuaTimerEx::Add(kFirstDelayMs + i * kDelayApartMs, 0, function);
  for (auto _ : state) {
    LuaTimerEx::Delete(LuaTimerEx::Add(1000, 0, function));
    LuaTimerEx::Tick(0.02f);
  }
  LuaTimerEx::reg();
}

const bench::Comparison kTimers("scripting/LuaTimerEx with 100,000 timers waiting",
                                AddDeleteAndStep<100'000>, AddDeleteAndStep<100>, 2.0);

}  // namespace
