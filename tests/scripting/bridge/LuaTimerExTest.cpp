/*
 * Drives the Lua timers by hand with Tick, so a test decides how much time passes. Timer functions
 * append their names to the table calls, and take() returns and empties it for comparison with the
 * expected order. The clock is shared by successive machines, so SetUp first brings it to the
 * start of a step.
 */
#include "scripting/bridge/LuaTimerEx.h"
#include "support/LuaTest.h"

using namespace testing;

namespace {

class LuaTimerExTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    LuaTimerEx::reg();
    // The count keeps a trailing nil that unpack would drop: note('nil', nil) must return one nil,
    // while note'nothing' returns no value.
    Run(R"(
      Add, Delete, Tick = LuaTimerEx.Add, LuaTimerEx.Delete, LuaTimerEx.Tick
      calls = {}
      function note(name, ...)
        local results, count = {...}, select('#', ...)
        return function() calls[#calls + 1] = name return unpack(results, 1, count) end
      end
      function take() local taken = table.concat(calls, ' ') calls = {} return taken end

      -- The clock outlives a machine. This leaves less than a millisecond on it.
      local stepped
      Add(0, function() stepped = true end)
      repeat Tick(0.0005) until stepped
    )");
    LuaTimerEx::reg();
  }
};

// A step is 20 ms and a timer fires at step floor(delay / 20) + 1, with negative delays taken as
// 0: 19 gives 1, 5120 gives 257.
TEST_F(LuaTimerExTest, EachDelayFiresAtItsStepOnEveryWheel) {
  Run(R"(
    local step, firedAt = 0, {}
    local expected = {[-5] = 1, [0] = 1, [19] = 1, [20] = 2, [5119] = 256, [5120] = 257,
                      [6000] = 301, [1310720] = 65537, [3600000] = 180001}
    for delay in pairs(expected) do Add(delay, function() firedAt[delay] = step end) end
    while step < 180010 do step = step + 1 Tick(0.02) end
    expectEqual(firedAt, expected)
  )");
}

// The cycle fires once per Tick, however long. 9000 ms is due at step 451, or 9.02 s: 7.2 + 1.7 =
// 8.9 s is too early, 0.15 s more is enough.
TEST_F(LuaTimerExTest, ALongTickRunsWhatIsDueInOrderAndNothingEarly) {
  Run(R"(
    Add(9000, note'late') Add(500, note'b') Add(505, note'c') Add(100, note'a') Add(0, 20, note'cycle')
    Tick(7.2)
    expectEqual(take(), 'cycle a b c')
    Tick(1.7)
    expectEqual(take(), 'cycle')
    Tick(0.15)
    expectEqual(take(), 'cycle late')

    LuaTimerEx.DeleteAll()
    local day = 24 * 3600
    Add(5 * day * 1000 + 500, note'days')
    for _ = 1, 5 do Tick(day) end
    expectEqual(take(), '')
    Tick(0.6)
    expectEqual(take(), 'days')
  )");
}

// The last result decides: (true, false) ends the timer, while (false, 0), no result or an error
// keeps it. A cycle of 0 fires once even if true is returned.
TEST_F(LuaTimerExTest, ARepeatingTimerEndsOnlyOnALastResultOfNilOrFalse) {
  Run(R"(
    local shared = note'nothing'
    Add(0, shared) Add(0, 1, shared)
    Add(0, 1, note('nil', nil)) Add(0, 1, note('false', true, false)) Add(0, 1, note('zero', false, 0))
    Add(0, 0, note('once', true))
    Add(0, 1, function() note'error'() error('broken') end)
    Tick(0.02)
    expectEqual(take(), 'nothing nothing nil false zero once error')
    Tick(0.02)
    expectEqual(take(), 'nothing zero error')
  )");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

// outer is noted after its nested Tick, so inner must have run inside that call.
TEST_F(LuaTimerExTest, ATimersFunctionMayAddDeleteAndTick) {
  Run(R"(
    local victim
    Add(0, 1, function(sn) note'self'() Delete(sn) Delete(victim) Delete(-1) end)
    victim = Add(0, note'victim')
    Add(0, function() Add(0, note'inner') Tick(0.02) note'outer'() end)
    Add(0, note'waiting')
    Tick(0.02) Tick(0.02)
    expectEqual(take(), 'self waiting inner outer')

    Add(0, 1, function() LuaTimerEx.DeleteAll() Add(0, note'survivor') end)
    Add(0, note'due') Add(7000, note'far')
    Tick(0.02) Tick(8)
    expectEqual(take(), 'survivor')
  )");
}

TEST_F(LuaTimerExTest, BadArgumentsAreErrorsAndLeaveTheClockRunning) {
  Run(R"(
    expectError('Argument error', Add, 10)
    expectError('Argument error', Add, 10, 10)
    expectError('Argument error', Add, 10, 10, print, print)
    for _, seconds in ipairs{1e9, -1e9, math.huge, 0 / 0} do assert(not pcall(Tick, seconds)) end
    Add(0, note'alive') Tick(0.02)
    expectEqual(take(), 'alive')
  )");
}

}  // namespace
