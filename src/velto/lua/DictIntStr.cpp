/*
 * Gives scripts a dictionary over a std::map, whose ordering makes keys and values come out by
 * ascending key.
 */
#include "velto/lua/DictIntStr.h"

#include <algorithm>

namespace velto::lua {
namespace {

// Builds a new list on each read, so a script may change the dictionary while it goes through the
// result. Key i belongs to item i of GetValues if nothing changed in between.
std::vector<int> GetKeys(DictIntStr& self) {
  std::vector<int> keys;
  for (const auto& entry : self.entries) keys.push_back(entry.first);
  return keys;
}

std::vector<std::string> GetValues(DictIntStr& self) {
  std::vector<std::string> values;
  for (const auto& entry : self.entries) values.push_back(entry.second);
  return values;
}

// On a miss `value` is left as it came in, so it has to come in empty for the answer to be right.
bool TryGetValue(DictIntStr& self, int key, std::optional<std::string>& value) {
  if (const auto found = self.entries.find(key); found != self.entries.end()) value = found->second;
  return value.has_value();
}

}  // namespace

void DictIntStr::Describe(Class<DictIntStr>& c) {
  c.Name("DictIntStr")
      .Doc("A dictionary from 32-bit integer to text, in the order of its keys.")
      .Constructor<>()
      .Property("Count", [](DictIntStr& self) { return self.entries.size(); })
      .Property("Keys", &GetKeys)
      .Property("Values", &GetValues)
      .Method("Add(key, value)",
              [](DictIntStr& self, int key, std::string value) {
                // emplace leaves an existing entry as it was, so a refused Add changes nothing.
                Require(self.entries.emplace(key, value).second, "the key is there already");
              })
      .Method("Clear", [](DictIntStr& self) { self.entries.clear(); })
      .Method("ContainsKey(key)",
              [](DictIntStr& self, int key) { return self.entries.contains(key); })
      .Method("ContainsValue(value)",
              [](DictIntStr& self, std::string value) {
                return std::any_of(self.entries.begin(), self.entries.end(),
                                   [&](const auto& entry) { return entry.second == value; });
              })
      .Method("Remove(key)", [](DictIntStr& self, int key) { return self.entries.erase(key) > 0; })
      .Method("TryGetValue(key)", &TryGetValue)
      .Method("getItem(key)",
              [](DictIntStr& self, int key) {
                // Without this check operator[] would insert an empty text for a missing key, and
                // a mere read would make the dictionary grow.
                Require(self.entries.contains(key), "there is no such key");
                return self.entries[key];
              })
      .Method("setItem(key, value)",
              [](DictIntStr& self, int key, std::string value) { self.entries[key] = value; });
}

}  // namespace velto::lua
