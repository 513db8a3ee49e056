#pragma once

// For this folder's .cpp files only: it includes the Lua library.

#include <atomic>
#include <deque>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/lua/Arguments.h"

namespace velto::lua {

class Machine;
class State;

// What one C function that scripts call stands for: a set of overloads, or one side of a property.
struct Member {
  State* state = nullptr;
  const ClassInfo* owner = nullptr;
  std::string_view name;
  std::vector<const MethodInfo*> overloads;
  const PropertyInfo* property = nullptr;
};

// Raises an Error unless the stack has room for a function and its arguments.
void MakeRoom(lua_State* L);

// The inside of a Machine. Whatever refers into the machine shares it, and so can always find out
// that the machine is gone.
class State : public std::enable_shared_from_this<State> {
 public:
  // Tables and functions that the layer keeps in the registry.
  enum Kept {
    kErrorHandler,  // also lies at the bottom of the main stack, for the outermost calls
    kPrelude,
    kObjects,  // the userdata of each live object, by its handle's slot; weak
    kClasses,  // from class table to ClassInfo
    kVector2,  // the metatables of the value types, in the order of their Kinds
    kVector3,
    kVector4,
    kQuaternion,
    kColor,
    kKeptCount,
  };

  // Marks a stretch in which the engine side uses the machine. Closing waits for the last to end.
  class Use {
   public:
    explicit Use(State& state) : L(state.current), first(lua_gettop(L) + 1), state_(state) {
      if (state.sealed) state.RefuseWhileSealed();
      if (state.depth > 0) MakeRoom(L);
      ++state.depth;
      running = &state;
    }
    Use(const Use&) = delete;
    ~Use() {
      lua_settop(L, first - 1);
      running = outer_;
      if (--state_.depth <= 1) state_.overflowed = false;
      if (state_.depth == 0 && state_.disposed) state_.Close();
    }

    // Calls the first value pushed, with the others as its arguments, and leaves the results in
    // their place. Logs what fails.
    bool Call(int arguments, int results) const {
      if (state_.depth > 1) return CallNested(arguments, results);
      return lua_pcall(L, arguments, results, kHandlerIndex) == 0 || LogFailure();
    }
    int CountArguments() const { return lua_gettop(L) - first; }
    // Pushes the arguments first, and takes all results.
    Results CallWith(std::span<const Argument> arguments) const;

    lua_State* const L;
    const int first;  // the index of the first value pushed

   private:
    bool CallNested(int arguments, int results) const;
    bool LogFailure() const;  // gives false

    State& state_;
    State* outer_ = running;
  };

  static inline State* running = nullptr;
  static std::vector<State*>& GetAll();

  State();
  ~State();

  bool IsOwnThread() const { return std::this_thread::get_id() == thread_; }
  // Logs and raises an Error on another thread and after disposal.
  void CheckAccess() const;
  [[noreturn]] void RefuseWhileSealed() const;
  void Dispose();

  void PushKept(lua_State* L, Kept kept) const { lua_rawgeti(L, LUA_REGISTRYINDEX, kept_[kept]); }
  void Keep(Kept kept) { kept_[kept] = luaL_ref(current, LUA_REGISTRYINDEX); }
  void PushHelper(lua_State* L, const char* name) const;

  // Any thread may drop a reference; it is released in the next frame.
  void Drop(int reference);
  void ReleaseDropped();
  // Between calls the stack holds only the error handler. Logs and drops whatever else is there.
  void ClearLeftovers();

  Machine* machine = nullptr;
  lua_State* current = nullptr;  // the coroutine that runs, or the main one
  int depth = 0;
  // Set from an overflow of callbacks until the outermost script goes on. All calls fail meanwhile,
  // or a callback that sets itself off twice would run 2^depth times.
  bool overflowed = false;
  // While a script's plain call runs C++ code that must not reach Lua. A call of a Lua function
  // is skipped, any other use raises an Error; either is noted.
  bool sealed = false;
  mutable bool refusedWhileSealed = false;
  std::vector<std::function<void()>> deferred;  // callbacks that wait for the seal to go
  std::atomic<bool> disposed = false;
  std::vector<std::function<void()>> disposalListeners;
  std::deque<Member> members;
  std::unordered_map<const ClassInfo*, int> metatables;
  std::unordered_map<const ClassInfo*, int> classTables;
  std::unordered_map<const void*, Handle<Callable>> callables;

 private:
  static constexpr int kHandlerIndex = 1;

  void Close();

  lua_State* main_;
  std::shared_ptr<State> untilClosed_;  // itself, once it is disposed of in the middle of a call
  std::thread::id thread_ = std::this_thread::get_id();
  int kept_[kKeptCount] = {};
  std::mutex droppedMutex_;
  std::vector<int> dropped_;
};

// A Value's content: a text, a reference into a machine, an object, or a copy of a C++ value.
struct Value::Payload {
  ~Payload();

  std::string text;
  std::shared_ptr<State> state;
  int reference = LUA_NOREF;
  const void* identity = nullptr;
  AnyHandle object;
  Ref<Shared> keeper;
  const TypeInfo* type = nullptr;
  std::unique_ptr<Variable> copy;
};

struct ValueAccess {
  static Value FromStack(State& state, lua_State* L, int index);
  // A stale value, or one of another machine, is nil.
  static void Push(State& state, lua_State* L, const Value& value);
  static const Value::Payload* GetPayload(const Value& value) { return value.payload_.get(); }
  // Null unless the value refers into a machine.
  static std::shared_ptr<State> GetState(const Value& value) {
    return value.payload_ ? value.payload_->state : nullptr;
  }
};

// Calls one of the prelude's functions on the value and the arguments.
Results CallHelper(const char* name, const Value& value, std::initializer_list<Argument> more);

// Raises a Lua error at the script's own line, with the text on top of the stack.
int RaiseAtCaller(lua_State* L);

// For the prelude: the text of a task's error (argument 2), as the outermost calls' handler makes
// it, with the traceback of the task's coroutine (argument 1).
int TracebackOfTask(lua_State* L);

// The body of every C function that scripts call: an exception becomes a Lua error, whose text
// `describe` makes from the exception's.
template <class Body, class Describe>
int Enter(State& state, lua_State* L, Body body, Describe describe) {
  constexpr int kMaxNesting = 100;
  struct Restore {
    State& state;
    lua_State* outer;
    ~Restore() { state.current = outer; }
  } restore{state, std::exchange(state.current, L)};
  try {
    if (state.depth > kMaxNesting) state.overflowed = true;
    Require(!state.overflowed, "stack overflow: callbacks are nested too deep");
    Require(!state.disposed, "the Lua machine has been destroyed");
    return body();
  } catch (const std::exception& exception) {
    const std::string text = describe(exception.what());
    lua_settop(L, 0);
    lua_pushlstring(L, text.data(), text.size());
  }
  return RaiseAtCaller(L);
}

}  // namespace velto::lua
