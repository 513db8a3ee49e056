#include "platform/oskit/AndroidConnector.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>

#include "platform/oskit/MessageCenter.h"
#include "velto/core/Error.h"
#include "velto/core/Text.h"
#include "velto/device/NativeLibrary.h"

namespace Oskit {
namespace {

using Connector = AndroidConnector;

velto::NativeLibrary& GetLibrary() {
  static auto* library = new velto::NativeLibrary(Connector::kLibraryName);
  return *library;
}

// The C form of each kind.
template <class T>
struct Native;
template <>
struct Native<int> {
  using Type = int;
};
template <>
struct Native<bool> {
  using Type = int;
};
template <>
struct Native<const Text&> {
  using Type = const char*;
};
template <>
struct Native<const velto::Bytes*> {
  using Type = const unsigned char*;
};
template <>
struct Native<void> {
  using Type = void;
};
template <>
struct Native<Text> {
  using Type = char*;
};
template <>
struct Native<std::int64_t> {
  using Type = std::int64_t;
};

template <class F>
struct NativeFunction;
template <class R, class... A>
struct NativeFunction<R (*)(A...)> {
  using Type = typename Native<R>::Type (*)(typename Native<A>::Type...);
};

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

// A copy that the library may free; null when there is no memory.
char* CopyForLibrary(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

OwnedText Copy(const char* entry, const Text& text) {
  if (!text) return nullptr;
  velto::Require(text->find('\0') == std::string::npos, "{0}: a text may not hold a NUL", entry);
  OwnedText copy(CopyForLibrary(*text));
  velto::Require(copy != nullptr, "{0}: there is no memory for a text", entry);
  return copy;
}

Text TakeText(char* text) {
  if (!text) return {};
  const OwnedText owned(text);
  return velto::RepairUtf8(text);
}

// A byte array's count must lie within it, or the library would read past its end.
template <class... A>
void CheckCounts(const char* entry, const A&... arguments) {
  const std::tuple<const A&...> all(arguments...);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          if constexpr (I + 1 < sizeof...(A) &&
                        std::is_same_v<std::tuple_element_t<I, std::tuple<A...>>,
                                       const velto::Bytes*>) {
            const velto::Bytes* bytes = std::get<I>(all);
            const int count = std::get<I + 1>(all);
            const std::size_t length = bytes ? bytes->size() : 0;
            velto::Require(count >= 0 && static_cast<std::size_t>(count) <= length,
                           "{0}: the byte count {1} lies outside the array of {2}", entry, count,
                           length);
          }
        }(),
        ...);
  }(std::index_sequence_for<A...>());
}

// The native form of one argument, kept alive for the call.
struct Passed {
  std::vector<OwnedText> texts;

  int operator()(int value) { return value; }
  int operator()(bool value) { return value ? 1 : 0; }
  const unsigned char* operator()(const velto::Bytes* bytes) {
    return bytes ? bytes->data() : nullptr;
  }
  const char* operator()(const char* entry, const Text& text) {
    return texts.emplace_back(Copy(entry, text)).get();
  }
};

template <class F>
F Resolve(const char* entry, void*& address) {
  if (!address) address = GetLibrary().Find(entry);
  return reinterpret_cast<F>(address);
}

template <auto Entry, class... A>
auto Invoke(const char* entry, void*& address, const A&... arguments) {
  using Function = typename NativeFunction<decltype(Entry)>::Type;
  CheckCounts(entry, arguments...);
  const Function function = Resolve<Function>(entry, address);
  Passed passed;
  [[maybe_unused]] const auto convert = [&](const auto& argument) {
    if constexpr (std::is_same_v<std::decay_t<decltype(argument)>, Text>) {
      return passed(entry, argument);
    } else {
      return passed(argument);
    }
  };
  // Texts are copied in argument order before the call.
  const auto natives = std::tuple{convert(arguments)...};
  using R = decltype(std::apply(function, natives));
  if constexpr (std::is_void_v<R>) {
    std::apply(function, natives);
  } else if constexpr (std::is_same_v<R, char*>) {
    return TakeText(std::apply(function, natives));
  } else {
    return std::apply(function, natives);
  }
}

}  // namespace

void AndroidConnector::setBridge(SendToVelto bridge) {
  static void* address = nullptr;
  Resolve<void (*)(SendToVelto)>("setBridge", address)(bridge);
}

#define OSKIT_DEFINE_ENTRY(result, name, parameters, arguments)                \
  AndroidConnector::result AndroidConnector::name parameters {                 \
    static void* address = nullptr;                                            \
    return static_cast<result>(                                                \
        Invoke<&AndroidConnector::name>(#name, address OSKIT_ARGS arguments)); \
  }
#define OSKIT_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
OSKIT_ENTRIES(OSKIT_DEFINE_ENTRY)
#undef OSKIT_DEFINE_ENTRY
#undef OSKIT_ARGS

char* AndroidConnector::ReceiveFromLibrary(const char* jsonStr) {
  try {
    const Text text = jsonStr ? Text(velto::RepairUtf8(jsonStr)) : Text();
    const Text answer = MessageCenter::MessageConsumer(text);
    return answer ? CopyForLibrary(*answer) : nullptr;
  } catch (...) {
    // Nothing may cross back into the library.
    return nullptr;
  }
}

}  // namespace Oskit
