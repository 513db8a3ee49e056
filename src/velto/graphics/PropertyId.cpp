/*
 * Gives each distinct name a number, counted up from 0 for the empty name, and keeps both
 * directions of the mapping in one process-wide table. The constructor looks a name up and adds it
 * if it is new; the other methods index the table by number.
 */
#include "velto/graphics/PropertyId.h"

#include <deque>
#include <unordered_map>

#include "velto/core/Error.h"

namespace velto {
namespace {

// Names are never forgotten, so a script that invents them without end is stopped here.
constexpr std::size_t kMaxNames = 1 << 16;

struct Name {
  std::string text;
  PropertyId tiling;
};

struct Names {
  // The keys of byText view the strings held here. A deque does not move its elements when it
  // grows at the end, so those views stay valid.
  std::deque<Name> byNumber{Name{}};
  std::unordered_map<std::string_view, int> byText{{"", 0}};
};

// Never destroyed, so ids still work while other statics are torn down.
Names& GetNames() {
  static Names& names = *new Names;
  return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  Names& names = GetNames();
  if (const auto known = names.byText.find(name); known != names.byText.end()) {
    number_ = known->second;
    return;
  }
  Require(names.byNumber.size() < kMaxNames, "There are too many shader property names");
  number_ = static_cast<int>(names.byNumber.size());
  names.byNumber.push_back({std::string(name)});
  // The key must view the stored copy, because the caller's text may not outlive this call.
  names.byText.emplace(names.byNumber.back().text, number_);
}

PropertyId PropertyId::FromNumber(int number) {
  Require(number >= 0 && static_cast<std::size_t>(number) < GetNames().byNumber.size(),
          "No shader property has the id {0}", number);
  PropertyId id;
  id.number_ = number;
  return id;
}

PropertyId PropertyId::MainTexture() {
  static const PropertyId id("_MainTex");
  return id;
}

PropertyId PropertyId::MainColor() {
  static const PropertyId id("_Color");
  return id;
}

const std::string& PropertyId::GetName() const { return GetNames().byNumber[number_].text; }

PropertyId PropertyId::GetTiling() const {
  Name& name = GetNames().byNumber[number_];
  // Number 0 means not looked up yet. "_MainTex" gives "_MainTex_ST"; adding that name grows the
  // deque, but `name` stays valid.
  if (name.tiling == PropertyId()) name.tiling = PropertyId(name.text + "_ST");
  return name.tiling;
}

}  // namespace velto
