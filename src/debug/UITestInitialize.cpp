#include "debug/UITestInitialize.h"

#include <utility>

#include "battle/ParamsForDebugComponent.h"
#include "resources/XRes.h"
#include "scripting/bridge/LuaFilePicker.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/ScriptHost.h"
#include "ui/text/TextStyleManager.h"
#include "velto/lua/Function.h"
#include "velto/lua/Machine.h"
#include "velto/lua/Table.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr const char* kChunk = "ui_test";

void CallMain(const lua::Machine& machine) {
  if (const lua::Function main = machine.GetFunction("main")) main.Call();
}

// The chunk may destroy the component, which gives up `lua`; the machine lasts to the frame's end.
void RunScripts(lua::Machine& machine) {
  machine.GetGlobals().Set("_DEBUG", true);
  Application::NoteScriptsStarted();
  machine.RunChunk(kChunk);
  CallMain(machine);
}

// The machine may be the one whose script destroyed the component; it goes when the frame ends.
Task DisposeAtFrameEnd(std::unique_ptr<lua::Machine> machine) {
  co_await EndOfFrame{};
  machine.reset();
}

}  // namespace

std::unique_ptr<lua::Machine> UITestInitialize::lua;

void UITestInitialize::Describe(Class<UITestInitialize>& c) {
  c.Doc("Starts the UI test scene: runs the chunk \"ui_test\" in a machine of its own.")
      .Base<ScriptBehaviour>();
}

void UITestInitialize::OnCreated() { ScriptHost::InstallChunkLoader(); }

void UITestInitialize::OnFirstFrame() { StartTask(Start()); }

void UITestInitialize::OnDestroyed() {
  if (lua) Coroutines::Run(DisposeAtFrameEnd(std::move(lua)));
}

// Camera data and the style sheet only start loading: the scripts may run before they arrive.
Task UITestInitialize::Start() {
  co_await StartTask(XRes::Initialize());
  if (ParamsForDebugComponent::instance) ParamsForDebugComponent::instance->Init();
  TextStyleManager::Instance().Load();
  if (lua) {
    CallMain(*lua);
    co_return;
  }
  LuaFilePicker::InitPicker();  // the packed scripts, now that the resources are known
  lua = std::make_unique<lua::Machine>(lua::Machine::Extensions::All);
  ScriptHost::RegisterEveryClass(*lua, [machine = lua.get()] { RunScripts(*machine); });
}
