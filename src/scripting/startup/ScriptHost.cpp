/*
 * Connects the script host declared in the core folder to the start-up code, so that its users
 * need not include InitializerComponent or the class list.
 */
#include "scripting/core/ScriptHost.h"

#include <utility>

#include "scripting/startup/BindAll.h"
#include "scripting/startup/InitializerComponent.h"
#include "velto/lua/Machine.h"

velto::lua::Machine* ScriptHost::GetMainMachine() { return InitializerComponent::GetLuaInstance(); }

void ScriptHost::InstallChunkLoader() { InitializerComponent::InitPlatformLuaLoader(); }

void ScriptHost::RegisterEveryClass(velto::lua::Machine& machine,
                                    velto::Callback<void()> registered,
                                    velto::Callback<void(int)> progress) {
  // StartRegistration takes the progress callback before the completion callback, the reverse of
  // this method's order.
  machine.StartRegistration(GetAllClasses(), std::move(progress), std::move(registered));
}
