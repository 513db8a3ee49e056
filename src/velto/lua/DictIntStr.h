#pragma once

#include <map>
#include <string>

#include "velto/core/Class.h"

namespace velto::lua {

// A dictionary from 32-bit integer to text for scripts, in the order of its keys.
class DictIntStr final : public Shared {
 public:
  static void Describe(Class<DictIntStr>& c);

  std::map<int, std::string> entries;
};

}  // namespace velto::lua
