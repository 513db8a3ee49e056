// Reading the members of a JSON object from outside. A member that is missing or null leaves its
// field empty; one of the wrong kind raises an Error. For source files only: it is a heavy header.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "velto/core/Error.h"

namespace json_members {

using Json = nlohmann::json;

// Builds the document as the parser reads it. Each open bracket costs the parser some 70 bytes, so
// the first one too deep ends the reading there, before a deep document has cost anything.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  static constexpr int kDeepest = 64;

  using json_sax_dom_parser::json_sax_dom_parser;

  bool start_object(std::size_t size) { return Open() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Open() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return Close() && json_sax_dom_parser::end_object(); }
  bool end_array() { return Close() && json_sax_dom_parser::end_array(); }

 private:
  bool Open() {
    velto::Require(++depth_ <= kDeepest, "The document is nested too deeply");
    return true;
  }
  bool Close() { return --depth_, true; }

  int depth_ = 0;
};

inline Json ParseShallow(std::string_view text) {
  Json document;
  ShallowBuilder builder(document);
  Json::sax_parse(text, &builder);
  return document;
}

inline Json* MemberOf(Json& object, const char* name) {
  velto::Require(object.is_object(), "What should have \"{0}\" is not an object", name);
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

inline Json::array_t TakeList(Json& object, const char* name) {
  Json* list = MemberOf(object, name);
  if (!list) return {};
  velto::Require(list->is_array(), "\"{0}\" is not a list", name);
  return std::move(list->get_ref<Json::array_t&>());
}

inline std::string TakeText(Json& object, const char* name) {
  Json* text = MemberOf(object, name);
  if (!text) return {};
  velto::Require(text->is_string(), "\"{0}\" is not a text", name);
  return std::move(text->get_ref<std::string&>());
}

template <class T>
void ReadNumber(Json& object, const char* name, T& field) {
  using Range = std::conditional_t<std::is_enum_v<T>, int, T>;
  const Json* number = MemberOf(object, name);
  if (!number) return;
  const bool fits =
      number->is_number_unsigned()
          ? std::in_range<Range>(number->get<std::uint64_t>())
          : number->is_number_integer() && std::in_range<Range>(number->get<std::int64_t>());
  velto::Require(fits, "\"{0}\" is not a whole number in its range", name);
  field = static_cast<T>(number->get<Range>());
}

}  // namespace json_members
