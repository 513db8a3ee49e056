/*
 * Feeds the scripts' clock into one timing wheel. Tick adds the elapsed seconds to a pile,
 * TakeStepsFromPile turns the pile into whole 20 ms steps, and the wheel advances by that many
 * steps before RunDue calls the functions. The remainder waits for the next Tick.
 */
#include "scripting/bridge/LuaTimerEx.h"

#include <cmath>
#include <limits>

#include "scripting/bridge/TimingWheel.h"

using namespace velto;

namespace {

// Must equal TimingWheel::kStepMs, since each step taken from the pile moves the wheel by that
// much.
constexpr float kStepSeconds = 0.02f;
constexpr float kLongestTick = 24 * 60 * 60;
// Above this, taking steps off a float one by one would lose time to rounding.
constexpr float kLongestCountedPile = 16;
constexpr const char* kArgumentError = "Argument error";

int nextSn = 0;
float pileSecs = 0;  // received, and not yet used up by whole steps
TimingWheel wheel;

int TakeSerialNumber() {
  do {
    // Starts at 1 and goes back to 1 after the largest int, passing over numbers that existing
    // timers still hold.
    nextSn = nextSn == std::numeric_limits<int>::max() ? 1 : nextSn + 1;
  } while (wheel.Holds(nextSn));
  return nextSn;
}

int TakeStepsFromPile() {
  int steps = 0;
  if (pileSecs > kLongestCountedPile) {
    constexpr double kExactStep = TimingWheel::kStepMs / 1000.0;
    steps = static_cast<int>(static_cast<double>(pileSecs) / kExactStep);
    pileSecs = static_cast<float>(static_cast<double>(pileSecs) - steps * kExactStep);
  }
  // A pile of 0.05 s gives two steps and leaves about 0.01 s.
  for (; pileSecs >= kStepSeconds; pileSecs -= kStepSeconds) ++steps;
  return steps;
}

}  // namespace

void LuaTimerEx::Describe(Class<LuaTimerEx>& c) {
  c.StaticMethod("Add(delayMs, callback)",
                 [](int delayMs, lua::Function function) { return Add(delayMs, 0, function); })
      .StaticMethod("Add(delayMs, cycleMs, callback)", &Add)
      .StaticMethod("Add", [](lua::Arguments) { Fail(kArgumentError); })
      .Doc("Any other arguments are an error.")
      .StaticMethod("Delete(sn)", &Delete)
      .StaticMethod("DeleteAll", &DeleteAll)
      .StaticMethod("Tick(seconds)", &Tick);
}

void LuaTimerEx::reg() { wheel.Reset(); }

int LuaTimerEx::Add(int delayMs, int cycleMs, lua::Function function) {
  Require(function, kArgumentError);
  const int sn = TakeSerialNumber();
  wheel.Add(sn, delayMs, cycleMs, std::move(function));
  return sn;
}

void LuaTimerEx::Delete(int sn) { wheel.Delete(sn); }

void LuaTimerEx::DeleteAll() { wheel.DeleteAll(); }

void LuaTimerEx::Tick(float seconds) {
  // NaN fails this comparison too, so it never gets into the pile.
  Require(std::abs(seconds) <= kLongestTick, "a tick is at most {0} seconds", kLongestTick);
  pileSecs += seconds;
  for (int steps = TakeStepsFromPile(); steps > 0; --steps) wheel.Step();
  wheel.RunDue();
}
