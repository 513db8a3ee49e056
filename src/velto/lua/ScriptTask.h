#pragma once

namespace velto {
class ClassList;
}

namespace velto::lua {

// Tasks written in Lua, and what they wait for. `Velto.StartTask(routine, ...)` runs the function
// as a coroutine that yields a wait, a request or a task; anything else waits one frame.
void AddScriptTaskClasses(ClassList& list);

}  // namespace velto::lua
