/*
 * Times 2,000 reads or writes of a packet in a Lua loop, once through the bound LuaPacket and once
 * through bare C functions that do next to nothing. The same script runs on both sides and looks
 * the method up by name on each turn.
 */
#include <lua.hpp>

#include "Bench.h"
#include "scripting/bridge/LuaPacket.h"
#include "velto/Engine.h"
#include "velto/lua/Machine.h"

using namespace velto;

namespace {

// Must equal the loop bound written in both scripts, since the item count is worked out from it.
constexpr int kCalls = 2000;
constexpr const char* kReads = "return function(p) for i = 1, 2000 do p:ReadInt() end end";
constexpr const char* kWrites = "return function(p) for i = 1, 2000 do p:WriteInt(i) end end";

template <const char* const* Script>
void Ours(benchmark::State& state) {
  Engine engine({});
  lua::Machine machine;
  machine.Register<LuaPacket>();
  const auto run = *machine.RunText(*Script, "bench")[0].template As<lua::Function>();
  const Ref<LuaPacket> packet = Make<LuaPacket>(100);
  for (auto _ : state) {
    // Each pass starts just after the header again, so the offset does not run on from pass to
    // pass.
    packet->Data().SetOffset(XNet::Packet::kHeaderSize);
    run.Call(packet);
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
}

int BareRead(lua_State* lua) {
  lua_pushinteger(lua, 1);
  return 1;
}

int BareWrite(lua_State* lua) {
  benchmark::DoNotOptimize(lua_tointeger(lua, 2));
  return 0;
}

template <const char* const* Script>
void Bare(benchmark::State& state) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  luaL_loadstring(lua, *Script);
  lua_call(lua, 0, 1);
  const luaL_Reg methods[] = {{"ReadInt", BareRead}, {"WriteInt", BareWrite}, {}};
  luaL_register(lua, "packet", methods);
  for (auto _ : state) {
    // The script's function is at 1 and the table that luaL_register left is at 2. Copies are
    // pushed because lua_call consumes them.
    lua_pushvalue(lua, 1);
    lua_pushvalue(lua, 2);
    lua_call(lua, 1, 0);
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  lua_close(lua);
}

const bench::Comparison kRead("scripting/LuaPacket.ReadInt", Ours<&kReads>, Bare<&kReads>, 3.0);
const bench::Comparison kWrite("scripting/LuaPacket.WriteInt", Ours<&kWrites>, Bare<&kWrites>, 3.0);

}  // namespace
