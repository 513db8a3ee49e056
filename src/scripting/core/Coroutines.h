#pragma once

#include "velto/scene/Component.h"

// Runs tasks for code that is not a component, on one scene object that survives scene loads.
class Coroutines {
 public:
  class CoreCoroutines : public velto::ScriptBehaviour {};

  // The task's first step runs inside the call.
  static velto::Ref<velto::RunningTask> Run(velto::Task task);
  static void StopCoroutine(const velto::Ref<velto::RunningTask>& task);
  static void StopAll();
};
