#pragma once

#include "velto/lua/Function.h"
#include "velto/scene/Task.h"

namespace velto {
class ClassList;
}

namespace velto::lua {

// Runs a Lua function as a coroutine that yields a wait, a request or a task; anything else waits
// one frame. Start it on a component or await it. A Lua error is logged and ends it, as does the
// disposal of its machine.
Task RunRoutine(Function routine, Arguments arguments = {});

// Tasks written in Lua, and what they wait for: `Velto.StartTask([owner,] routine, ...)`.
void AddScriptTaskClasses(ClassList& list);

}  // namespace velto::lua
