#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace velto {

// The names and numbers of an enumeration, for stored forms and for Lua.
class EnumInfo {
 public:
  struct Value {
    std::string name;
    std::int64_t number;
  };

  // `names` holds the values' names in order, separated by commas.
  template <class E>
  EnumInfo(bool isFlags, std::string_view names, std::initializer_list<E> values)
      : EnumInfo(typeid(E), isFlags) {
    for (E value : values) Add(names, static_cast<std::int64_t>(value));
  }

  // The dotted name that Lua knows it by, such as "Velto.Space".
  const std::string& GetName() const { return name_; }
  const std::vector<Value>& GetValues() const { return values_; }

  // Whether the number is one of the values or, for flags, a combination of them.
  bool Accepts(std::int64_t number) const;
  std::optional<std::int64_t> FindNumber(std::string_view name) const;
  // The first name with this number; the digits when it has none.
  std::string NameOf(std::int64_t number) const;

 private:
  EnumInfo(const std::type_info& type, bool isFlags);
  void Add(std::string_view& names, std::int64_t number);

  std::string name_;
  bool isFlags_;
  std::vector<Value> values_;
};

template <class E>
const EnumInfo& EnumOf() {
  static const EnumInfo& info = *new EnumInfo(DescribeEnum(E{}));
  return info;
}

template <class E>
std::string NameOf(E value) {
  return EnumOf<E>().NameOf(static_cast<std::int64_t>(value));
}

// The name that Lua and stored forms use for a C++ type: "velto::ui::Image" is "Velto.UI.Image".
std::string DottedNameOf(const std::type_info& type);

}  // namespace velto

// Describes an enumeration; it stands after it, in its namespace: VELTO_ENUM(Space, World, Self);
#define VELTO_ENUM(Type, ...) VELTO_DESCRIBE_ENUM(Type, false, __VA_ARGS__)

// The same for an enumeration whose values are bits that may be combined.
#define VELTO_FLAGS(Type, ...) VELTO_DESCRIBE_ENUM(Type, true, __VA_ARGS__)

#define VELTO_DESCRIBE_ENUM(Type, isFlags, ...)                            \
  [[maybe_unused]] inline ::velto::EnumInfo DescribeEnum(Type described) { \
    using Described = decltype(described);                                 \
    using enum Described;                                                  \
    return ::velto::EnumInfo(isFlags, #__VA_ARGS__, {__VA_ARGS__});        \
  }                                                                        \
  static_assert(true)
