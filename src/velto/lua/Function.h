#pragma once

#include <array>
#include <span>

#include "velto/lua/Arguments.h"

namespace velto::lua {

// A Lua function, or none. As a parameter it takes a function or nil. Where the arguments and the
// result have fixed types, a Callback says more.
class Function : public Value {
 public:
  static constexpr ScriptType kScriptType = ScriptType::Function;

  // False when empty or stale.
  explicit operator bool() const { return !IsNil() && !IsStale(); }

  // Calls it protected, with values of any described type. A Lua error is logged with its
  // traceback; a stale function and a call from another thread log an error too. Only calling an
  // empty one raises an Error. The function may replace or drop this Function while it runs.
  template <class... A>
  Results Call(const A&... arguments) const {
    return CallWith(std::array<Argument, sizeof...(A)>{ArgumentOf(Lend(arguments))...});
  }
  Results CallWith(std::span<const Argument> arguments) const;

  // Call(self) without the results, for hooks that run in every frame.
  void CallOn(const Value& self) const;
};

}  // namespace velto::lua
