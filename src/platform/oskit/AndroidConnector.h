#pragma once

#include <cstdint>

#include "platform/oskit/ResultRecords.h"
#include "velto/core/Bytes.h"

namespace Oskit {

// The one caller of the platform library: an entry of the same name and argument order for each
// of the library's. A text goes as a fresh UTF-8 copy, freed after the call; bytes go without a
// copy, with the count that follows them, which must lie within the array. A missing library or
// entry is an Error naming the entry, and the next call looks again. Main thread only.
class AndroidConnector {
 public:
  using Int = int;
  using Bool = bool;
  using Str = const Text&;
  using Bytes = const velto::Bytes*;  // null for a missing array
  using Void = void;
  using StrOut = Text;
  using Int64 = std::int64_t;

  // What the library calls with every result, on its own thread.
  using SendToVelto = char* (*)(const char* jsonStr);

  static constexpr const char* kLibraryName = "OskitAdapter";

  static void setBridge(SendToVelto bridge);

#define OSKIT_DECLARE_ENTRY(result, name, parameters, arguments) static result name parameters;
#include "platform/oskit/OskitEntries.h"
  OSKIT_ENTRIES(OSKIT_DECLARE_ENTRY)
#undef OSKIT_DECLARE_ENTRY

  // The C-callable entry of the callback queue: the library's text in, a fresh malloc'd answer
  // out, which the library frees.
  static char* ReceiveFromLibrary(const char* jsonStr);
};

}  // namespace Oskit
