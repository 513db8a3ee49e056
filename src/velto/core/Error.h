// How code refuses a call or an input. In a call from a script it becomes a Lua error.
#pragma once

#include <stdexcept>

#include "velto/core/Format.h"

namespace velto {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn, gnu::cold]] void FailList(std::string_view format, std::span<const FormatArg> args);

// Throws an Error with a composite format. Text from outside is an argument, never the format.
template <class... Args>
[[noreturn]] void Fail(std::string_view format, const Args&... args) {
  FailList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// Fails unless the condition holds; nothing is formatted when it does.
template <class Condition, class... Args>
void Require(const Condition& condition, std::string_view format, const Args&... args) {
  if (!static_cast<bool>(condition)) [[unlikely]] {
    Fail(format, args...);
  }
}

}  // namespace velto
