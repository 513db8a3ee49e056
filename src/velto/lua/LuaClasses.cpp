/*
 * Describes the log and the timer to scripts, and adds them and the layer's other classes to the
 * lists for registration. A timer is a coroutine that runs as a task of the Proxy.
 */
#include "velto/lua/LuaClasses.h"

#include "velto/core/ClassList.h"
#include "velto/core/Log.h"
#include "velto/lua/ByteArray.h"
#include "velto/lua/DictIntStr.h"
#include "velto/lua/ListInt.h"
#include "velto/lua/Proxy.h"
#include "velto/lua/ScriptTask.h"
#include "velto/lua/String.h"

namespace velto::lua {
namespace {

// The scripts' door to the log.
class Debug {
 public:
  static void Describe(Class<Debug>& c) {
    c.Name("Velto.Debug")
        .StaticMethod("Log(message)", &Write<LogLevel::Info>)
        .StaticMethod("LogWarning(message)", &Write<LogLevel::Warning>)
        .StaticMethod("LogError(message)", &Write<LogLevel::Error>);
  }

 private:
  template <LogLevel kLevel>
  static void Write(Value message) {
    Log::WriteWithCurrentStack(kLevel, message.ToString());
  }
};

// Calls a function later, in game time.
class Timer {
 public:
  static void Describe(Class<Timer>& c) {
    c.Name("Velto.Timer")
        .StaticMethod("After(seconds, action)",
                      [](float seconds, Function action) { return Start(seconds, action, false); })
        .StaticMethod("Every(seconds, action)",
                      [](float seconds, Function action) { return Start(seconds, action, true); })
        .Doc("Goes on until the task is stopped, or the action fails or returns false.");
  }

 private:
  static Ref<RunningTask> Start(float seconds, Function action, bool repeats) {
    // Checked before the task starts, so the Error reaches the script that asked for the timer.
    Require(action, "a timer needs a function");
    return Proxy::GetOrCreate().StartTask(Run(seconds, action, repeats));
  }

  // The parameters are values because the coroutine outlives the call that made it. The wait comes
  // first, so a repeating timer of 2 seconds makes its first call after 2 seconds, not at once.
  static Task Run(float seconds, Function action, bool repeats) {
    // The action is tested again after each wait, since it goes stale if its machine is disposed
    // of meanwhile.
    do {
      co_await Seconds{seconds};
    } while (action && GoesOn(action.Call()) && repeats);
  }

  // Nil counts as yes, so of Lua's two falsy values only false ends a timer.
  static bool GoesOn(const Results& results) {
    return results.succeeded && (results[0].IsNil() || results[0].IsTruthy());
  }
};

}  // namespace

void AddLuaClasses(ClassList& list) {
  list.Script<Debug, ByteArray, Timer>();
  AddScriptTaskClasses(list);
}

void AddLanguageClasses(ClassList& list) { list.Script<ListInt, DictIntStr, String>(); }

}  // namespace velto::lua
