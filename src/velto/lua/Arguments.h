#pragma once

#include <cstddef>
#include <vector>

#include "velto/lua/Value.h"

namespace velto::lua {

// Any number of Lua values. As the last parameter of a described function it takes the rest of the
// call's arguments; as a result, or as an argument of Function::Call, it stands for all its values.
struct Arguments {
  static constexpr ScriptType kScriptType = ScriptType::Rest;
  static bool ConvertTo(const void*, const TypeInfo&, void*) { return false; }

  std::vector<Value> values;

  std::size_t size() const { return values.size(); }
  bool empty() const { return values.empty(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

  // From 0; nil beyond the last.
  Value operator[](std::size_t index) const { return index < size() ? values[index] : Value(); }
};

// What a call into Lua gave. A call that failed has logged why, and has no values.
struct Results : Arguments {
  bool succeeded = false;
};

}  // namespace velto::lua
