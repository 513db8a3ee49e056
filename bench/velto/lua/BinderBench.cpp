/*
 * Times calls between Lua and C++ through the binder against the bare Lua C API. Looping builds a
 * benchmark from two pieces of script, a subject and a statement that runs 10,000 times a pass;
 * its floor, BareFunction, calls an empty C function as often. KeptFunction goes the other way,
 * from C++ into a Lua function, and is paired with BareProtectedCall.
 */
#include <lua.hpp>

#include "Bench.h"
#include "scripting/startup/BindAll.h"
#include "velto/Engine.h"
#include "velto/lua/Machine.h"

using namespace velto;

namespace {

constexpr int kCalls = 10'000;
constexpr const char* kHook = "return function(self, time) self.time = time end";

struct Counter : Shared {
  static void Describe(Class<Counter>& c) {
    c.Name("Counter").Constructor<>().Method("Step", &Counter::Step);
    c.Property("count", &Counter::GetCount, &Counter::SetCount);
  }
  void Step() { ++count; }
  float GetCount() const { return count; }
  void SetCount(float value) { count = value; }
  float count = 0;
};

// Heir<3> derives from Heir<2>, that from Heir<1>, and that from Counter, so Step lies three
// levels up. At depth 1 Heir<0> is only named and never instantiated, which ends the recursion.
template <int kDepth>
struct Heir : std::conditional_t<kDepth == 1, Counter, Heir<kDepth - 1>> {
  static void Describe(Class<Heir>& c) {
    c.template Base<std::conditional_t<kDepth == 1, Counter, Heir<kDepth - 1>>>();
    c.Name(kDepth == 3 ? "Heir" : "Ancestor").template Constructor<>();
  }
};

std::string MakeLoop(const std::string& subject, const std::string& statement) {
  // Both locals stand outside the returned function, so the loop reaches them as upvalues and not
  // as globals. "Vector3 and" lets the same text run in BareFunction's plain state, where Vector3
  // is nil and place simply becomes nil.
  return "local subject, place = " + subject + ", Vector3 and Vector3.one\n" +
         "return function() for i = 1, " + std::to_string(kCalls) + " do " + statement + " end end";
}

bench::Function Looping(std::string subject, std::string statement) {
  // The strings are captured by value because the benchmark runs after this function has returned.
  return [=](benchmark::State& state) {
    Engine engine({});
    lua::Machine machine;
    machine.Register(GetAllClasses());
    machine.Register<Counter, Heir<3>>();
    const lua::Function loop{machine.RunText(MakeLoop(subject, statement), "bench")[0]};
    // One checked call before the timing stops a broken script from being measured. The timed
    // calls do not look at their result.
    if (!loop.Call().succeeded) return state.SkipWithError("the script failed");
    for (auto _ : state) loop.Call();
    state.SetItemsProcessed(state.iterations() * kCalls);
  };
}

void BareFunction(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lua_register(L, "bare", [](lua_State*) { return 0; });
  // The subject is the empty C function itself, so each turn costs the loop and one call out of
  // Lua.
  luaL_loadstring(L, MakeLoop("bare", "subject()").c_str());
  lua_call(L, 0, 1);
  for (auto _ : state) {
    // lua_call consumes what it calls, so a copy is pushed and the loop function stays on top for
    // the next pass.
    lua_pushvalue(L, -1);
    lua_call(L, 0, 0);
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  lua_close(L);
}

void KeptFunction(benchmark::State& state) {
  lua::Machine machine;
  const lua::Function hook{machine.RunText(kHook, "bench")[0]};
  const lua::Table self = machine.NewTable();
  for (auto _ : state) hook.Call(self, 0.5f);
}

void BareProtectedCall(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_loadstring(L, kHook);
  lua_call(L, 0, 1);
  // The registry keeps the function alive while it is off the stack, and the number returned
  // fetches it back.
  const int hook = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_newtable(L);
  const int self = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, hook);
    lua_rawgeti(L, LUA_REGISTRYINDEX, self);
    lua_pushnumber(L, 0.5);
    // Two arguments, self and the time, lie above the function, and no results are asked for.
    lua_pcall(L, 2, 0, 0);
  }
  lua_close(L);
}

constexpr const char* kTransform = "Velto.SceneObject('moved').transform";
// LuaJIT makes the vector's table only when the script keeps it.
constexpr const char* kAddPosition = "local p = subject.position place.x = p.x + p.y + p.z";

// The last row makes a single call per pass instead of a 10,000-turn loop, so it cannot share the
// others' floor.
const bench::Comparison kComparisons[] = {
    {"lua/call a method", Looping("Counter()", "subject:Step()"), BareFunction, 3},
    {"lua/call an inherited method", Looping("Heir()", "subject:Step()"), BareFunction, 3},
    {"lua/read a number", Looping("Counter()", "local count = subject.count"), BareFunction, 3},
    {"lua/write a number", Looping("Counter()", "subject.count = i"), BareFunction, 3},
    {"lua/read a position", Looping(kTransform, kAddPosition), BareFunction, 5},
    {"lua/read and keep a position", Looping(kTransform, "place = subject.position"), BareFunction,
     5},
    {"lua/write a position", Looping(kTransform, "subject.position = place"), BareFunction, 5},
    {"lua/call a kept function", KeptFunction, BareProtectedCall, 2},
};

}  // namespace
