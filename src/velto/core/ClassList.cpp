/*
 * Keeps one process-wide table from full class names to class records, which Register fills and
 * FindClass reads.
 */
#include "velto/core/ClassList.h"

#include <string>
#include <unordered_map>

namespace velto {
namespace {

std::unordered_map<std::string_view, const ClassInfo*>& RegisteredClasses() {
  static std::unordered_map<std::string_view, const ClassInfo*> classes;
  return classes;
}

}  // namespace

void ClassList::Register() const {
  for (const Entry& entry : entries_) {
    if (!entry.objectClass) continue;
    const auto [known, isNew] =
        RegisteredClasses().emplace(entry.objectClass->name, entry.objectClass);
    // Listing one class twice passes, since emplace keeps the first entry and the pointers match.
    Require(known->second == entry.objectClass, "two classes are named {0}", known->first);
  }
}

const ClassInfo* FindClass(std::string_view name) {
  // The name as given wins: "Rect" is tried as "Rect", then "Velto.Rect", then "Velto.UI.Rect".
  for (const char* prefix : {"", "Velto.", "Velto.UI."}) {
    const auto found = RegisteredClasses().find(std::string(prefix).append(name));
    if (found != RegisteredClasses().end()) return found->second;
  }
  return nullptr;
}

}  // namespace velto
