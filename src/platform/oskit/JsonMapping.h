// How the platform records travel as JSON. A record lists its members once, in `Visit`, and the
// reader and writer here do the rest. Included only by the platform layer's own files.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "velto/core/Error.h"

namespace Oskit::json {

using Json = nlohmann::ordered_json;
using Text = std::optional<std::string>;

using Names = std::set<std::string, std::less<>>;

// A callback text as JSON, keeping only the members of these names: no record reads the others,
// and an object of many members would cost a search of them all for each one added. A text nested
// deeper than any record fails like malformed JSON, so that a hostile one costs neither a stack
// frame nor a node per level.
Json Parse(std::string_view text, const Names& keep);
// Every name that a result record reads, plain and with its underscore, and "OskitMethod".
const Names& ResultNames();

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// The kind rules: a number's kind comes from its text, so 1.0 is real and fails an int.
template <class T>
void Read(const Json& value, T& field);

inline bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() &&
         number <= std::numeric_limits<std::int32_t>::max();
}

inline bool FitsLong(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  }
  return value.is_number_integer();
}

// Matches one member of the text against the record's names.
struct Assigner {
  std::string_view key;
  const Json& value;
  bool found = false;

  template <class T>
  void operator()(std::string_view name, T& field, std::string_view property = {}) {
    const bool isProperty =
        property.empty() ? key.size() == name.size() + 1 && key[0] == '_' && key.substr(1) == name
                         : key == property;
    if (!isProperty && key != name) return;
    Read(value, field);
    found = true;
  }
};

template <class R>
void ReadRecord(const Json& value, R& record) {
  velto::Require(value.is_object(), "a record must be a JSON object");
  for (const auto& [key, member] : value.items()) {
    Assigner assign{key, member};
    record.Visit(assign);
  }
}

// A record that does not fit its text is logged and read as its defaults.
void LogParseFailure(const std::exception& failure);

template <class R>
R ReadOrDefaults(const Json& value) {
  try {
    R record;
    ReadRecord(value, record);
    return record;
  } catch (const std::exception& failure) {
    LogParseFailure(failure);
    return R();
  }
}

// Gathers a record's names, and those of the records within it.
struct NameCollector {
  Names& names;

  template <class T>
  void operator()(std::string_view name, T&, std::string_view property = {}) {
    names.emplace(name);
    names.emplace(property.empty() ? "_" + std::string(name) : std::string(property));
    Into<T>();
  }

  template <class T>
  void Into() {
    if constexpr (IsList<T>::value) {
      Into<typename T::value_type>();
    } else if constexpr (requires(T& record, NameCollector& collector) {
                           record.Visit(collector);
                         }) {
      T record;
      record.Visit(*this);
    }
  }
};

template <class T>
void Read(const Json& value, T& field) {
  if constexpr (std::is_same_v<T, bool>) {
    velto::Require(value.is_boolean(), "expected true or false");
    field = value.get<bool>();
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    velto::Require(FitsInt(value), "expected a 32-bit integer");
    field = static_cast<T>(value.get<std::int32_t>());
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    velto::Require(FitsLong(value), "expected a 64-bit integer");
    field = value.get<std::int64_t>();
  } else if constexpr (std::is_same_v<T, double>) {
    velto::Require(value.is_number_float() || FitsInt(value), "expected a number");
    field = value.get<double>();
  } else if constexpr (std::is_same_v<T, Text>) {
    velto::Require(value.is_string() || value.is_null(), "expected a string");
    field = value.is_null() ? Text() : Text(value.get<std::string>());
  } else if constexpr (IsList<T>::value) {
    velto::Require(value.is_array(), "expected an array");
    T list;
    for (const Json& element : value) Read(element, list.emplace_back());
    field = std::move(list);
  } else {
    T record;
    ReadRecord(value, record);
    field = std::move(record);
  }
}

// Writes a record's JSON text straight out, each member under its property name and then, with
// `twice`, under its own: the text for scripts carries every value under both names.
class TextWriter {
 public:
  TextWriter(std::string& out, bool twice) : out_(out), twice_(twice) {}

  template <class R>
  void Record(const R& record) {
    out_ += '{';
    TextWriter members(out_, twice_);
    if (twice_) {
      members.properties_ = true;
      const_cast<R&>(record).Visit(members);
      members.properties_ = false;
    }
    const_cast<R&>(record).Visit(members);
    out_ += '}';
  }

  template <class T>
  void operator()(std::string_view name, const T& field, std::string_view property = {}) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    if (!properties_) {
      out_ += name;
    } else if (property.empty()) {
      out_.append("_").append(name);
    } else {
      out_ += property;
    }
    out_ += "\":";
    Value(field);
  }

  template <class T>
  void Value(const T& field) {
    if constexpr (std::is_same_v<T, bool>) {
      out_ += field ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
      Number(field);
    } else if constexpr (std::is_enum_v<T>) {
      Number(static_cast<int>(field));
    } else if constexpr (std::is_same_v<T, double>) {
      if (!std::isfinite(field)) {
        out_ += "null";
      } else {
        Number(field);
      }
    } else if constexpr (std::is_same_v<T, Text>) {
      if (field) {
        String(*field);
      } else {
        out_ += "null";
      }
    } else if constexpr (IsList<T>::value) {
      out_ += '[';
      for (std::size_t i = 0; i < field.size(); ++i) {
        if (i > 0) out_ += ',';
        TextWriter(out_, twice_).Value(field[i]);
      }
      out_ += ']';
    } else {
      Record(field);
    }
  }

 private:
  template <class N>
  void Number(N value) {
    char digits[32];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }

  // Escapes what JSON must; bytes that are no UTF-8 become U+FFFD.
  void String(std::string_view text);

  std::string& out_;
  bool twice_;
  bool properties_ = false;
  bool first_ = true;
};

template <class R>
std::string WriteRecord(const R& record, bool twice) {
  std::string text;
  TextWriter(text, twice).Record(record);
  return text;
}

}  // namespace Oskit::json
