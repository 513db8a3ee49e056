#pragma once

#include "velto/lua/Function.h"

// The scripts' timers. Their clock moves only when a script calls Tick, in steps of 20 ms, and the
// functions run inside that call, each with its timer's serial number.
class LuaTimerEx {
 public:
  static void Describe(velto::Class<LuaTimerEx>& c);

  // Drops every timer and rewinds the wheels, for a new machine. Serial numbers go on counting.
  static void reg();

  // Gives the serial number. With a cycle of 1 ms or more the timer repeats, until the function's
  // last result is nil or false.
  static int Add(int delayMs, int cycleMs, velto::lua::Function function);
  static void Delete(int sn);
  static void DeleteAll();
  static void Tick(float seconds);
};
