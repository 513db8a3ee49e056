/*
 * Finds or makes the one component that hosts the layer's tasks, and tidies the Lua states once a
 * frame.
 */
#include "velto/lua/Proxy.h"

#include "velto/lua/State.h"
#include "velto/scene/SceneObject.h"

namespace velto::lua {
namespace {

Handle<Proxy> instance;

}  // namespace

void Proxy::Describe(Class<Proxy>& c) { c.Base<ScriptBehaviour>(); }

Proxy* Proxy::Find() { return instance.Get(); }

Proxy& Proxy::GetOrCreate() {
  if (instance) return *instance;
  SceneObject& object = SceneObject::Create(kObjectName);
  object.KeepAcrossLoads();
  instance = &object.AddComponent<Proxy>();
  return *instance;
}

void Proxy::OnEveryFrame() {
  for (State* state : State::GetAll()) {
    // A Lua state must not be used by two threads at once, so those of other threads are passed
    // over.
    if (!state->IsOwnThread()) continue;
    state->ClearLeftovers();
    state->ReleaseDropped();
  }
}

}  // namespace velto::lua
