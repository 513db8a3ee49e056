/*
 * Runs the life of a Lua machine and the protected calls into it. The constructor opens the
 * machine and enters it in GetAll; Dispose tells the listeners and marks it, and Close frees it,
 * at once or after the calls that still run. Calls go through Use, whose pcall has AddTraceback as
 * handler and whose failures end in the log.
 */
#include "velto/lua/State.h"

#include "velto/core/Log.h"
#include "velto/lua/Stack.h"

namespace velto::lua {
namespace {

constexpr int kStackRoom = 32;

// What the error's own __tostring makes of it; the error itself where it has none.
int CallToString(lua_State* L) {
  // luaL_callmeta pushes nothing where the field is missing, so the one result is then the
  // argument itself.
  luaL_callmeta(L, 1, "__tostring");
  return 1;
}

// Pushes the text of the error at the index. Its own __tostring may fail too, which must not take
// the traceback with it.
void PushErrorText(lua_State* L, int index) {
  if (lua_isstring(L, index)) return lua_pushvalue(L, index);
  lua_pushcfunction(L, CallToString);
  lua_pushvalue(L, index);
  if (lua_pcall(L, 1, 1, 0) != 0 || !lua_isstring(L, -1)) {
    lua_pop(L, 1);
    lua_pushfstring(L, "(an error that is a %s)", luaL_typename(L, index));
  }
}

// Runs before the failed call is unwound, so its frames can still be listed. Level 1 leaves out
// this handler.
int AddTraceback(lua_State* L) {
  PushErrorText(L, 1);
  luaL_traceback(L, L, lua_tostring(L, -1), 1);
  return 1;
}

// Must match the heading that luaL_traceback writes, as LogFailure splits the text there.
constexpr std::string_view kTraceback = "\nstack traceback:";

// The running call's traceback, for lines that the scripts write. The log asks on the main thread
// only.
std::string GetRunningTraceback() {
  for (State* state : State::GetAll()) {
    if (!state->IsOwnThread() || state->disposed || state->depth == 0) continue;
    lua_State* L = state->current;
    luaL_traceback(L, L, nullptr, 0);
    std::string traceback(TextAt(L, -1));
    lua_pop(L, 1);
    return traceback;
  }
  return {};
}

}  // namespace

int TracebackOfTask(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTHREAD);
  PushErrorText(L, 2);
  // The coroutine has a stack of its own with no handler on it, so level 0 loses nothing.
  luaL_traceback(L, lua_tothread(L, 1), lua_tostring(L, -1), 0);
  return 1;
}

std::vector<State*>& State::GetAll() {
  // Never deleted, so a State that goes as the program exits can still erase itself.
  static auto& states = *new std::vector<State*>;
  return states;
}

State::State() : main_(luaL_newstate()) {
  Require(main_, "there is no memory for a Lua machine");
  current = main_;
  lua_pushcfunction(main_, AddTraceback);
  // The original stays at the bottom of the main stack, the only value ClearLeftovers expects
  // there; the copy is for Keep.
  lua_pushvalue(main_, kHandlerIndex);
  Keep(kErrorHandler);
  GetAll().push_back(this);
  Log::SetStackSource(&GetRunningTraceback);
}

State::~State() { Close(); }

void State::CheckAccess() const {
  if (sealed) RefuseWhileSealed();
  if (IsOwnThread() && !disposed) return;
  const char* reason = IsOwnThread() ? "Can't access lua: the machine has been destroyed"
                                     : "Can't access lua in bg thread";
  Log::Write(LogLevel::Error, reason);
  throw Error(reason);
}

void State::RefuseWhileSealed() const {
  refusedWhileSealed = true;
  throw Error("Lua can't be reached from here");
}

void State::Dispose() {
  // Listeners run before the machine is marked, so they can still use it. The list is emptied
  // first, so one added meanwhile gets its turn in the next round, and the loop stops if a
  // listener disposes the machine itself.
  while (!disposed && !disposalListeners.empty()) {
    for (const auto& listener : std::exchange(disposalListeners, {})) Guarded(listener);
  }
  disposed = true;
  if (depth == 0) return Close();
  // A call is still running, so the machine holds itself alive until Close.
  untilClosed_ = shared_from_this();
}

void State::Close() {
  // May be the last owner, so it is kept until the end of the function. A second Close, such as
  // the destructor's, finds main_ null and does nothing.
  const std::shared_ptr<State> keeper = std::move(untilClosed_);
  if (!main_) return;
  disposed = true;
  std::erase(GetAll(), this);
  lua_close(std::exchange(main_, nullptr));
  current = nullptr;
  deferred.clear();
  members.clear();
  callables.clear();
}

void State::PushHelper(lua_State* L, const char* name) const {
  PushKept(L, kPrelude);
  lua_getfield(L, -1, name);
  lua_remove(L, -2);
}

// Only notes the reference, under a lock, since the Lua state itself must not be touched from
// another thread. After disposal there is nothing to release, as closing frees the whole registry.
void State::Drop(int reference) {
  const std::lock_guard lock(droppedMutex_);
  if (!disposed) dropped_.push_back(reference);
}

void State::ReleaseDropped() {
  const std::lock_guard lock(droppedMutex_);
  for (int reference : dropped_) luaL_unref(current, LUA_REGISTRYINDEX, reference);
  dropped_.clear();
}

void State::ClearLeftovers() {
  // While a call runs, the values on the stack may be its own.
  if (depth > 0 || lua_gettop(main_) == kHandlerIndex) return;
  const char* type = luaL_typename(main_, -1);
  lua_settop(main_, kHandlerIndex);
  Log::Error("Some function not remove temp value({0}) from lua stack. You should fix it.", type);
}

// Expects the message on top of the stack and puts the script's place before it, as in
// "game.lua:12: ". C functions have no current line and are skipped, as are chunks named
// "=velto/"; if no frame is left, the message goes as it is. lua_error does not return.
int RaiseAtCaller(lua_State* L) {
  lua_Debug frame;
  for (int level = 1; lua_getstack(L, level, &frame); ++level) {
    lua_getinfo(L, "Sl", &frame);
    if (frame.currentline <= 0 || std::string_view(frame.source).starts_with("=velto/")) continue;
    lua_pushfstring(L, "%s:%d: ", frame.short_src, frame.currentline);
    lua_insert(L, -2);
    lua_concat(L, 2);
    break;
  }
  return lua_error(L);
}

// lua_checkstack gives false, without raising, when the stack cannot grow.
void MakeRoom(lua_State* L) { Require(lua_checkstack(L, kStackRoom), "stack overflow"); }

bool State::Use::CallNested(int arguments, int results) const {
  state_.PushKept(L, kErrorHandler);
  // The handler goes below the function, which moves up by one. Removing it afterwards makes the
  // results start at `first` again.
  lua_insert(L, first);
  if (lua_pcall(L, arguments, results, first) != 0) return LogFailure();
  lua_remove(L, first);
  return true;
}

// The traceback goes as the line's stack text, which standard error shows after the message.
bool State::Use::LogFailure() const {
  const std::string failure(lua_isstring(L, -1) ? TextAt(L, -1) : "a script failed");
  const std::size_t traceback = failure.find(kTraceback);
  // An error without a traceback is possible, since Lua does not run the handler when memory runs
  // out.
  if (traceback == std::string::npos) {
    Log::Write(LogLevel::Error, failure);
  } else {
    const std::string_view text(failure);
    Log::Write(LogLevel::Error, text.substr(0, traceback), text.substr(traceback + 1));
  }
  return false;
}

Results State::Use::CallWith(std::span<const Argument> arguments) const {
  // Hooks pass a number or a Lua value most often, so those are pushed here.
  for (Argument argument : arguments) {
    const TypeInfo& type = *argument.type;
    // Both shortcuts push just what Push would.
    if (type.kind == Kind::Float) {
      lua_pushnumber(L, *static_cast<const float*>(argument.value));
    } else if (type.kind == Kind::Script && type.scriptType != ScriptType::Rest) {
      ValueAccess::Push(state_, L, *static_cast<const Value*>(argument.value));
    } else {
      Push(state_, L, type, argument.value);
    }
  }
  Results results;
  results.succeeded = Call(CountArguments(), LUA_MULTRET);
  // The script may have disposed the machine and still succeeded; its results are then left out.
  if (!results.succeeded || state_.disposed) return results;
  for (int i = first, top = lua_gettop(L); i <= top; ++i) {
    results.values.push_back(ValueAccess::FromStack(state_, L, i));
  }
  return results;
}

}  // namespace velto::lua
