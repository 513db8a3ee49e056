/*
 * Times one per-frame hook on 1,000 bound Lua components against the same script called through
 * the plain Lua C API. Both sides run kHook on a separate table per component, so the gap between
 * them is what binding and scheduling add.
 */
#include <lua.hpp>

#include "Bench.h"
#include "scripting/bridge/LuaComponent.h"
#include "velto/Engine.h"
#include "velto/lua/Machine.h"
#include "velto/scene/HookScheduler.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr int kComponents = 1000;
constexpr const char* kHook = "return function(self) self.frames = (self.frames or 0) + 1 end";

void Ours(benchmark::State& state) {
  Engine engine({});
  lua::Machine machine;
  const lua::Table pair = machine.NewTable(), bindings = machine.NewTable();
  // A binding is a pair, the hook's kind at 1 and its function at 2. All components share this one
  // list, but each gets its own module table.
  pair.Set(1, LuaComponentFunc::OnEveryFrame);
  pair.Set(2, machine.RunText(kHook, "bench")[0]);
  bindings.Set(1, pair);
  for (int i = 0; i < kComponents; ++i) {
    LuaComponent::Bind(SceneObject::Create("Bound"), machine.NewTable(), bindings);
  }
  // The first frame runs before the counter is made and before timing starts.
  HookScheduler::RunFirstFrame();
  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) HookScheduler::RunEveryFrame();
}

void Bare(benchmark::State& state) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  luaL_loadstring(lua, kHook);
  lua_call(lua, 0, 1);
  const int hook = luaL_ref(lua, LUA_REGISTRYINDEX);
  std::vector<int> modules(kComponents);
  for (int& module : modules) {
    lua_newtable(lua);
    module = luaL_ref(lua, LUA_REGISTRYINDEX);
  }
  for (auto _ : state) {
    for (int module : modules) {
      lua_rawgeti(lua, LUA_REGISTRYINDEX, hook);
      lua_rawgeti(lua, LUA_REGISTRYINDEX, module);
      lua_pcall(lua, 1, 0, 0);
    }
  }
  lua_close(lua);
}

const bench::Comparison kFrame("scripting/a frame of 1,000 LuaComponents", Ours, Bare, 2.0);

}  // namespace
