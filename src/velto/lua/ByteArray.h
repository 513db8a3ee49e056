#pragma once

#include <utility>

#include "velto/core/Bytes.h"
#include "velto/core/Class.h"

namespace velto::lua {

// How Bytes look to a script. A described function just takes and gives Bytes: a script may pass a
// string or one of these, and gets one of these.
class ByteArray final : public Shared {
 public:
  static void Describe(Class<ByteArray>& c);

  explicit ByteArray(Bytes content = {}) : bytes(std::move(content)) {}

  Bytes bytes;
};

}  // namespace velto::lua
