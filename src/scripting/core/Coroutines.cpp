/*
 * Starts tasks on a shared component, which Run creates when there is none alive and keeps across
 * scene loads.
 */
#include "scripting/core/Coroutines.h"

#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

Handle<Coroutines::CoreCoroutines> host;

}  // namespace

Ref<RunningTask> Coroutines::Run(Task task) {
  if (!Live(host)) {
    SceneObject& object = SceneObject::Create("COROUTINES");
    object.KeepAcrossLoads();
    host = &object.AddComponent<CoreCoroutines>();
  }
  return host->StartTask(std::move(task));
}

void Coroutines::StopCoroutine(const Ref<RunningTask>& task) {
  if (task) task->Stop();
}

void Coroutines::StopAll() {
  // With no host there is nothing to stop, so none is created.
  if (host) host->StopAllTasks();
}
