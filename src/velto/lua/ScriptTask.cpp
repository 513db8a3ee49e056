/*
 * Lets Lua functions run as engine tasks. RunRoutine has the Lua helper makeStep wrap the function
 * and its arguments into one step function, and RunSteps calls that again and again, turning what
 * each step gives into a native wait. Start puts such a task on a component, which the script
 * names or which is the proxy.
 */
#include "velto/lua/ScriptTask.h"

#include "velto/core/ClassList.h"
#include "velto/lua/Proxy.h"
#include "velto/lua/State.h"

namespace velto::lua {

// The flag makes two distinct types of one body, so that RunSteps can tell from the type alone
// whether to await Seconds or RealSeconds.
template <bool kIsReal>
struct TimedWait {
  static void Describe(Class<TimedWait>& c) {
    c.Name(kIsReal ? "Velto.WaitForRealSeconds" : "Velto.WaitForSeconds")
        .Constructor("seconds", [](float seconds) { return TimedWait{seconds}; });
  }
  float seconds = 0;
};

struct WaitForEndOfFrame : Shared {
  static void Describe(Class<WaitForEndOfFrame>& c) { c.Constructor<>(); }
};

namespace {

// `step` resumes the routine, and gives whether it goes on and what it waits for.
Task RunSteps(Function step) {
  while (step) {
    const Results results = step.Call();
    // The first result says whether the routine goes on, the second what it waits for; a plain
    // yield without a wait falls through to NextFrame.
    if (!results[0].IsTrue()) co_return;
    const Value awaited = results[1];
    const auto scaled = awaited.IsObject() ? awaited.As<TimedWait<false>>() : std::nullopt;
    const auto real = awaited.IsObject() ? awaited.As<TimedWait<true>>() : std::nullopt;
    if (scaled) {
      co_await Seconds{scaled->seconds};
    } else if (real) {
      co_await RealSeconds{real->seconds};
    } else if (Cast<WaitForEndOfFrame>(awaited.GetObject())) {
      co_await EndOfFrame{};
    } else if (Waitable* waitable = Cast<Waitable>(awaited.GetObject())) {
      co_await waitable;
    } else {
      co_await NextFrame{};
    }
  }
}

Ref<RunningTask> Start(Component& owner, Function routine, Arguments arguments) {
  Require(routine, "a task needs a function");
  return owner.StartTask(RunRoutine(routine, arguments));
}

class ScriptTask {
 public:
  static void Describe(Class<ScriptTask>& c) {
    c.StaticMethod("Start(owner, routine, arguments)", &Start)
        .Doc("The task stops when its owner's scene object is deactivated or destroyed.")
        .StaticMethod("Start(routine, arguments)", [](Function routine, Arguments arguments) {
          return Start(Proxy::GetOrCreate(), routine, arguments);
        });
  }
};

}  // namespace

Task RunRoutine(Function routine, Arguments arguments) {
  if (!routine) co_return;
  // makeStep's first result is the step function.
  Task steps = RunSteps(Function{CallHelper("makeStep", routine, {ArgumentOf(arguments)})[0]});
  co_await std::move(steps);
}

void AddScriptTaskClasses(ClassList& list) {
  list.Script<TimedWait<false>, TimedWait<true>, WaitForEndOfFrame, ScriptTask>();
}

}  // namespace velto::lua
