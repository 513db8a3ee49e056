#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "velto/core/Bytes.h"
#include "velto/core/Callback.h"
#include "velto/core/ClassList.h"
#include "velto/lua/Function.h"
#include "velto/lua/Table.h"

namespace velto::lua {

class State;

// One Lua virtual machine, with the safe standard library and the value types. There may be several
// at a time. Using one from another thread, or after Dispose, logs and raises an Error.
class Machine {
 public:
  using ChunkLoader = std::function<std::optional<Bytes>(std::string_view moduleName)>;
  using Printer = std::function<void(std::string_view line)>;

  // Whether scripts get `bit` and `json`.
  enum class Extensions { None, All };

  // Where every machine gets the chunks of RunChunk and of `require`, as source or compiled.
  static void SetChunkLoader(ChunkLoader loader);
  // Where `print` goes; to standard output while there is none.
  static void SetPrinter(Printer printer);

  // The machine whose script is calling the engine just now, or null.
  static Machine* GetRunning();

  explicit Machine(Extensions extensions = Extensions::All);
  Machine(const Machine&) = delete;
  ~Machine();

  // Makes everything that refers into the machine stale, and frees it: at once or, when one of its
  // scripts is running, as soon as that returns. A registration that is under way ends silently.
  void Dispose();
  bool IsDisposed() const;
  // The listener is called once, at the start of disposal, while the machine still works.
  void OnDisposing(std::function<void()> listener);

  // Gives Lua the list's Script classes and enumerations at once.
  void Register(const ClassList& classes);
  template <class... T>
  void Register() {
    Register(ClassList().Script<T...>());
  }

  // The same as a task of the Proxy, over about twenty frames. Either callback may be empty. The
  // percentages are 0, 2, the multiples of 5 that it meets, and 100.
  void StartRegistration(ClassList classes, Callback<void(int)> progress,
                         Callback<void()> completion);

  Table GetGlobals() const;
  Table NewTable() const;
  // Empty when the global is not a function.
  Function GetFunction(std::string_view globalName) const;

  // Both run protected, and log what goes wrong. RunChunk asks the chunk loader.
  Results RunChunk(std::string_view moduleName) const;
  Results RunText(std::string_view source, std::string_view chunkName) const;

  // Lets go of every engine object that scripts can no longer reach.
  void CollectGarbage() const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace velto::lua
