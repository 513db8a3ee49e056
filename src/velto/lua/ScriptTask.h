// Tasks written in Lua, and what they wait for.
#pragma once

#include "velto/lua/Arguments.h"
#include "velto/scene/Task.h"

namespace velto::lua {

struct WaitForSeconds {
  static void Describe(Class<WaitForSeconds>& c);
  float seconds = 0;
};

struct WaitForRealSeconds {
  static void Describe(Class<WaitForRealSeconds>& c);
  float seconds = 0;
};

class WaitForEndOfFrame final : public Shared {
 public:
  static void Describe(Class<WaitForEndOfFrame>& c);
};

// A task that runs a Lua function or coroutine, and waits for whatever that yields. It ends with
// the routine, at its first error (which is logged), or silently when the machine is disposed of.
// Raises an Error at once when `routine` is neither.
Task RunRoutine(const Value& routine, Arguments arguments = {});

// Waits for what a script yielded or returned: a coroutine is run to its end; a wait, a request or
// a task's handle is waited for; anything else, nil included, takes one frame.
Task WaitFor(Value awaited);

}  // namespace velto::lua
