/*
 * Holds the lookups between an enumeration's names and numbers, and derives dotted names from C++
 * types.
 */
#include "velto/core/Enum.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "velto/core/Text.h"

namespace velto {

EnumInfo::EnumInfo(const std::type_info& type, bool isFlags)
    : name_(DottedNameOf(type)), isFlags_(isFlags) {}

// Takes one name off the front of `names`, so the calls must follow the order of the values.
// "World, Self" gives "World" and leaves " Self", which is trimmed next time.
void EnumInfo::Add(std::string_view& names, std::int64_t number) {
  const std::size_t comma = std::min(names.find(','), names.size());
  values_.push_back({std::string(Trim(names.substr(0, comma))), number});
  names.remove_prefix(std::min(comma + 1, names.size()));
}

bool EnumInfo::Accepts(std::int64_t number) const {
  std::int64_t allBits = 0;
  for (const Value& value : values_) {
    if (value.number == number) return true;
    allBits |= value.number;
  }
  // With flags 1, 2 and 4, allBits is 7: 5 passes and 8 does not. Zero passes for any flags.
  return isFlags_ && (number & ~allBits) == 0;
}

std::optional<std::int64_t> EnumInfo::FindNumber(std::string_view name) const {
  for (const Value& value : values_) {
    if (value.name == name) return value.number;
  }
  return std::nullopt;
}

std::string EnumInfo::NameOf(std::int64_t number) const {
  for (const Value& value : values_) {
    if (value.number == number) return value.name;
  }
  return std::to_string(number);
}

std::string DottedNameOf(const std::type_info& type) {
  // The demangled text comes from malloc, hence free. On failure it is null and the raw name is
  // used.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name =
      Replace(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
  // The longer prefixes go first, or "velto::ui::Image" would become "Velto.ui.Image".
  name = Replace(name, "velto::ui::", "Velto.UI.");
  name = Replace(name, "velto::lua::", "Velto.");
  name = Replace(name, "velto::", "Velto.");
  return Replace(name, "::", ".");
}

}  // namespace velto
