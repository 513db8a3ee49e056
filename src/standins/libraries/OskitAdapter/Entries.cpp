// The library's C entries, each with its exact name and types.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Adapter.h"
#include "platform/oskit/OskitEntries.h"

namespace adapter {
namespace {

using Void = void;
using Int = int;
using Bool = int;
using Str = const char*;
using StrOut = char*;
using Bytes = const unsigned char*;
using Int64 = std::int64_t;

Arg ToArg(int value) { return value; }
Arg ToArg(const char* text) {
  return text ? std::optional<std::string>(text) : std::optional<std::string>();
}
Arg ToArg(const unsigned char* data) { return Blob{data, 0}; }

// A byte array's count is the int that follows it.
template <class... Args>
std::vector<Arg> MakeArgs(Args... values) {
  std::vector<Arg> args{ToArg(values)...};
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (auto* blob = std::get_if<Blob>(&args[i])) blob->count = std::get<int>(args[i + 1]);
  }
  return args;
}

template <class R>
R Finish(const Json& result) {
  if constexpr (std::is_same_v<R, void>) {
    return;
  } else if constexpr (std::is_same_v<R, char*>) {
    if (!result.is_string()) return nullptr;
    const std::string& text = result.get_ref<const std::string&>();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
  } else if constexpr (std::is_same_v<R, std::int64_t>) {
    return result.is_number_integer() ? result.get<std::int64_t>() : 0;
  } else {
    if (result.is_boolean()) return result.get<bool>() ? 1 : 0;
    return result.is_number_integer() ? result.get<int>() : 0;
  }
}

// Nothing may unwind into the caller's C frames: a call that fails gives the kind's nothing.
template <class R, class MakeArguments>
R Enter(const char* entry, MakeArguments makeArguments) {
  try {
    Library& library = Library::Get();
    const auto lock = library.LockCalls();
    return Finish<R>(library.Enter(Call{entry, makeArguments()}));
  } catch (const std::exception&) {
    return Finish<R>(nullptr);
  }
}

// Started at load, so that the thread runs before the first call; joined at unload.
[[gnu::constructor]] void StartThread() { Library::Get(); }

}  // namespace

#define VISIBLE __attribute__((visibility("default")))

extern "C" {

VISIBLE void VeltoOnLoad(const char* dataFolder) {
  try {
    Library::Get().Open(dataFolder ? dataFolder : ".");
  } catch (const std::exception&) {
    // The first call opens the working folder instead.
  }
}

VISIBLE void setBridge(Bridge bridge) {
  try {
    Library& library = Library::Get();
    const auto lock = library.LockCalls();
    library.SetBridge(bridge);
  } catch (const std::exception&) {
    // Without a journal or a state there is nothing to answer from.
  }
}

#define OSKIT_DEFINE_ENTRY(result, name, parameters, arguments)      \
  VISIBLE result name parameters {                                   \
    return Enter<result>(#name, [&] { return MakeArgs arguments; }); \
  }
OSKIT_ENTRIES(OSKIT_DEFINE_ENTRY)
}

}  // namespace adapter
