// The public operations of the Android implementation, described so that a caller can reach any of
// them by name with values of its own kinds. The description is not registered anywhere: only the
// facade's by-name entries walk it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/oskit/HBPlatform.h"

namespace Oskit {

// A value of a kind that no parameter takes, by the name of its kind ("table", "function").
struct ForeignValue {
  std::string kind;
};

// What a caller hands over: nothing, a flag, a number, a text, bytes, or something else.
using OperationValue =
    std::variant<std::monostate, bool, double, std::string, velto::Bytes, ForeignValue>;

struct PlatformOperation {
  using Thunk = std::string (*)(HBPlatformAndroid& platform, const PlatformOperation& operation,
                                std::span<const OperationValue> values);

  std::string_view name;
  // The type of each parameter, by the name that an error gives it: "int", "text",
  // "Oskit.eTalkoScene", "Oskit.GameGuild", "byte array".
  std::vector<std::string> parameterTypes;
  Thunk thunk = nullptr;

  // Converts each value by its parameter's type and calls the operation; gives its result as text:
  // "" for none or a missing text, decimal for a number, "True" or "False", a record's text form.
  // A value that its parameter cannot take is an Error naming both, and nothing is called.
  std::string Call(HBPlatformAndroid& platform, std::span<const OperationValue> values) const {
    return thunk(platform, *this, values);
  }
};

class HBPlatformOperations {
 public:
  // Every operation of this name, overloads in the order of the interface.
  static std::vector<const PlatformOperation*> Find(std::string_view name);
  static std::span<const PlatformOperation> GetAll();
};

}  // namespace Oskit
