/*
 * Drives a component's life from creation to destruction, along with the tasks it runs. Changes of
 * activity, enabling and destruction set their flags first and then go through Reconcile, which
 * compares them with what the component was last told and calls the hooks that are due. Hooks can
 * call back into this code, so state is updated before each of them.
 */
#include "velto/scene/Component.h"

#include <algorithm>

#include "velto/scene/ComponentLookups.h"
#include "velto/scene/HookScheduler.h"
#include "velto/scene/SceneObject.h"

namespace velto {

void Component::Describe(Class<Component>& c) {
  c.Base<Object>()
      .Property("sceneObject", &Component::GetSceneObject)
      .Property("transform", &Component::GetTransform)
      .Property("tag", [](Component& self) { return self.sceneObject_->GetTag(); });
  ComponentLookups<Component>::AddTo(c);
}

const std::string& Component::GetName() const { return sceneObject_->GetName(); }

void Component::SetName(std::string name) { sceneObject_->SetName(std::move(name)); }

bool Component::IsDoomed() const {
  return Object::IsDoomed() || destroying_ || sceneObject_->IsDoomed();
}

Shared* Component::GetKeeper() { return sceneObject_->GetKeeper(); }

Ref<RunningTask> Component::StartTask(Task task) {
  const Ref<RunningTask> running = Make<RunningTask>(*this, std::move(task));
  if (destroying_ || !sceneObject_->IsActiveInHierarchy()) {
    Log::Error("A task cannot start on \"{0}\", which is inactive", GetName());
    running->Stop();
    return running;
  }
  // Ended tasks are swept out only when the list is full. With 8 tasks of which 6 are done, 2 stay
  // and the room for 8 is kept; with 8 still going, it grows to 16.
  if (tasks_.size() == tasks_.capacity()) {
    std::erase_if(tasks_, [](const Ref<RunningTask>& other) { return other->IsDone(); });
    tasks_.reserve(2 * tasks_.size());
  }
  // Listed before its first step, so that a StopAllTasks during that step reaches it too.
  tasks_.push_back(running);
  running->Start();
  return running;
}

void Component::StopAllTasks() {
  // The list is emptied first, so tasks started or stopped meanwhile do not disturb the loop.
  for (const Ref<RunningTask>& task : std::exchange(tasks_, {})) task->Stop();
}

void Component::UseHook(Hook hook, bool use) {
  // Switching on is limited to the hooks of the class; others stay off.
  hooks_ = use ? hooks_ | (GetClass().hooks & BitOf(hook)) : hooks_ & ~BitOf(hook);
  HookScheduler::Update(*this);
}

void Component::Reconcile() {
  // A call from inside OnCreated is left to the outer one, which reads the flags afresh
  // afterwards.
  if (creating_) return;
  const auto isActive = [&] { return !destroying_ && sceneObject_->IsActiveInHierarchy(); };
  if (!created_ && isActive()) {
    created_ = creating_ = true;
    Guarded([&] { OnCreated(); });
    creating_ = false;
  }
  if (!isActive()) StopAllTasks();

  const bool wasRunning = std::exchange(running_, enabled_ && isActive());
  HookScheduler::Update(*this);
  if (running_ == wasRunning) return;
  Guarded([&] { running_ ? OnEnabled() : OnDisabled(); });
}

void Component::OnDoomed() { HookScheduler::Update(*this); }

void Component::TearDown() {
  BeginDestruction();
  AnnounceDestruction();
  if (!IsAlive()) return;  // A hook destroyed the whole scene object.
  std::erase(sceneObject_->components_, this);
  sceneObject_->GatherHooks();
  FinishDestruction();
}

void Component::BeginDestruction() {
  destroying_ = true;
  // Reconcile returns early during OnCreated, so the tasks are stopped here as well.
  StopAllTasks();
  Reconcile();
}

void Component::AnnounceDestruction() {
  // Clearing created_ first keeps OnDestroyed from being called twice.
  if (std::exchange(created_, false)) Guarded([&] { OnDestroyed(); });
}

void Component::FinishDestruction() {
  if (!IsAlive()) return;
  MarkDestroyed();
  Release();
}

void Behaviour::Describe(Class<Behaviour>& c) {
  c.Base<Component>()
      .Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled, Stored | Script)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Reconcile();
}

void ScriptBehaviour::Describe(Class<ScriptBehaviour>& c) {
  c.Base<Behaviour>().Method("StopAllTasks", &ScriptBehaviour::StopAllTasks);
}

}  // namespace velto
