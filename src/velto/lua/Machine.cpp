/*
 * Sets up a Lua state with the standard library and a prelude, publishes described classes into
 * it, and compiles and runs chunks. The chunk loader and the printer are shared by all machines;
 * the rest is in a State under shared ownership, so a registration task or a running chunk can
 * outlast its Machine. RunChunk and LoadModule both get their source through FindChunk and compile
 * it with Compile.
 */
#include "velto/lua/Machine.h"

#include <pthread.h>

#include <cstdio>

#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/lua/Binder.h"
#include "velto/lua/Proxy.h"
#include "velto/lua/Stack.h"

namespace velto::lua {
namespace {

constexpr std::string_view kPrelude =
#include "Prelude.lua.inc"
    ;

constexpr std::string_view kValueTypes =
#include "ValueTypes.lua.inc"
    ;

constexpr std::string_view kJson =
#include "Json.lua.inc"
    ;

Machine::ChunkLoader chunkLoader;
Machine::Printer printer;

// The address below which this thread's stack counts as used up. The rest is for the engine's
// calls.
const char* FindStackLimit() {
  // Scripts get at most 4 MiB and at most half of the stack: 4 MiB of an 8 MiB stack, 512 KiB of a
  // 1 MiB one.
  constexpr std::size_t kMostForScripts = 4 << 20;
  pthread_attr_t attributes;
  void* bottom = nullptr;
  std::size_t size = 0;
  // With a null limit HasStackRoom answers yes, as any frame lies above it.
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return nullptr;
  pthread_attr_getstack(&attributes, &bottom, &size);
  pthread_attr_destroy(&attributes);
  // The stack grows down from its highest address, bottom + size, so the scripts' share is taken
  // off from there.
  return static_cast<const char*>(bottom) + size - std::min(size / 2, kMostForScripts);
}

bool HasStackRoom() {
  // Worked out once per thread, because each has its own stack. The address of the current frame
  // shows how deep the calls have gone.
  thread_local const char* const limit = FindStackLimit();
  return static_cast<const char*>(__builtin_frame_address(0)) > limit;
}

int Write(lua_State* L) {
  const std::string_view line = TextAt(L, 1);
  if (printer) return Guarded([&] { printer(line); }), 0;
  // The length is passed along, so a line with zero bytes in it is written whole.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  return 0;
}

std::optional<std::string> FindChunk(std::string_view name) {
  const std::optional<Bytes> bytes = chunkLoader ? chunkLoader(name) : std::nullopt;
  return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

// Leaves the function, or the error's text.
bool Compile(lua_State* L, std::string_view source, std::string_view name) {
  source = WithoutByteOrderMark(source);
  // The leading @ marks the chunk name as a file name, so Lua's messages begin with the plain name
  // and the line number.
  return luaL_loadbuffer(L, source.data(), source.size(), Format("@{0}", name).c_str()) == 0;
}

// Leaves the compiled function without running it, or returns nothing when the loader has no such
// chunk. Source that doesn't compile becomes an Error with Lua's message.
int LoadModule(lua_State* L) {
  const auto load = [&] {
    const std::string name(TextAt(L, 1));
    const std::optional<std::string> source = FindChunk(name);
    if (source && !Compile(L, *source, name)) throw Error(std::string(TextAt(L, -1)));
    return source ? 1 : 0;
  };
  State& state = *static_cast<State*>(lua_touserdata(L, lua_upvalueindex(1)));
  return Enter(state, L, load, [](const char* what) { return what; });
}

void Publish(State& state, const ClassList::Entry& entry) {
  const State::Use use(state);
  // Lua wants the function below its arguments, so the helper is pushed before the name and the
  // table.
  state.PushHelper(use.L, "publish");
  if (entry.objectClass) {
    PushText(use.L, entry.objectClass->name);
    PushClassTable(state, use.L, *entry.objectClass);
  } else {
    PushText(use.L, entry.enumeration->GetName());
    PushEnumTable(use.L, *entry.enumeration);
  }
  use.Call(2, 0);
}

// The state and the list are held by value, as the task goes on in later frames after its caller
// has returned. `disposed` is read again after each wait and before each of the last two
// callbacks, because the machine may be gone by then.
Task RegisterOverFrames(std::shared_ptr<State> state, ClassList classes,
                        Callback<void(int)> progress, Callback<void()> completion) {
  std::vector<ClassList::Entry> entries = classes.GetEntries();
  std::erase_if(entries, [](const ClassList::Entry& entry) { return !entry.isScript; });
  int reported = 2;
  progress(0);
  progress(reported);
  for (std::size_t i = 0; i < entries.size() && !state->disposed; ++i) {
    Publish(*state, entries[i]);
    const float share = static_cast<float>(i) / static_cast<float>(entries.size());
    // Spreads the entries over 2 to 99. Of 200 entries, number 7 gives 3.43, cut to 3, plus 2, so
    // 5 is reported; number 8 gives 5 again and is passed over.
    const int percent = static_cast<int>(double{share} * 98.0) + 2;
    // This also skips the wait below, so without a progress callback the whole list is published
    // in one go.
    if (!progress || percent == reported || percent % 5 != 0) continue;
    progress(reported = percent);
    co_await NextFrame{};
  }
  if (!state->disposed) progress(100);
  if (!state->disposed) completion();
}

}  // namespace

void Machine::SetChunkLoader(ChunkLoader loader) { chunkLoader = std::move(loader); }

void Machine::SetPrinter(Printer newPrinter) { printer = std::move(newPrinter); }

Machine* Machine::GetRunning() { return State::running ? State::running->machine : nullptr; }

Machine::Machine(Extensions extensions) : state_(std::make_shared<State>()) {
  state_->machine = this;
  lua_State* L = state_->current;
  luaL_openlibs(L);
  // The prelude's function goes in first and is called with the seven values pushed after it.
  // Their order is the order in which it receives them, so a change here needs the same change
  // there.
  luaL_loadbuffer(L, kPrelude.data(), kPrelude.size(), "=velto/prelude");
  lua_pushcfunction(L, Write);
  lua_pushboolean(L, extensions == Extensions::All);
  // The closure takes this pointer off the stack as its upvalue, so it is not an argument of the
  // prelude. LoadModule finds its State through it.
  lua_pushlightuserdata(L, state_.get());
  lua_pushcclosure(L, LoadModule, 1);
  lua_pushlightuserdata(L, reinterpret_cast<void*>(&HasStackRoom));
  luaL_loadbuffer(L, kValueTypes.data(), kValueTypes.size(), "=velto/values");
  luaL_loadbuffer(L, kJson.data(), kJson.size(), "=velto/json");
  lua_pushcfunction(L, TracebackOfTask);
  if (lua_pcall(L, 7, State::kKeptCount - State::kPrelude, 0) != 0) Fail("{0}", TextAt(L, -1));
  // The last result is on top of the stack, hence the count down from the highest index.
  for (int kept = State::kKeptCount - 1; kept >= State::kPrelude; --kept)
    state_->Keep(State::Kept(kept));
}

Machine::~Machine() {
  Dispose();
  // The State may live on in a task or a running chunk, and GetRunning must not hand out a Machine
  // that is gone.
  state_->machine = nullptr;
}

void Machine::Dispose() { state_->Dispose(); }

bool Machine::IsDisposed() const { return state_->disposed; }

void Machine::OnDisposing(std::function<void()> listener) {
  state_->disposalListeners.push_back(std::move(listener));
}

void Machine::Register(const ClassList& classes) {
  state_->CheckAccess();
  for (const ClassList::Entry& entry : classes.GetEntries()) {
    if (entry.isScript) Publish(*state_, entry);
  }
}

void Machine::StartRegistration(ClassList classes, Callback<void(int)> progress,
                                Callback<void()> completion) {
  state_->CheckAccess();
  Proxy::GetOrCreate().StartTask(
      RegisterOverFrames(state_, std::move(classes), progress, completion));
}

Table Machine::GetGlobals() const {
  state_->CheckAccess();
  return Table{ValueAccess::FromStack(*state_, state_->current, LUA_GLOBALSINDEX)};
}

Table Machine::NewTable() const { return Table{RunText("return {}", "table")[0]}; }

Function Machine::GetFunction(std::string_view globalName) const {
  const Value value = GetGlobals().Get(globalName);
  return value.IsFunction() ? Function{value} : Function();
}

Results Machine::RunChunk(std::string_view moduleName) const {
  if (const auto source = FindChunk(moduleName)) return RunText(*source, moduleName);
  Log::Error("Can't find {0}", moduleName);
  return {};
}

Results Machine::RunText(std::string_view source, std::string_view chunkName) const {
  // The chunk may destroy this Machine while it runs. This keeps the State until the end, and
  // stands before `use` so that it is let go after it.
  const std::shared_ptr<State> state = state_;
  state->CheckAccess();
  const State::Use use(*state);
  if (Compile(use.L, source, chunkName)) return use.CallWith({});
  Log::Write(LogLevel::Error, TextAt(use.L, -1));
  return {};
}

void Machine::CollectGarbage() const {
  state_->CheckAccess();
  // Comes before the collection, so that what is released here can go in the same pass.
  state_->ReleaseDropped();
  lua_gc(state_->current, LUA_GCCOLLECT, 0);
}

}  // namespace velto::lua
