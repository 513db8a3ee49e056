#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "velto/core/Class.h"

namespace velto {

// An ordered list of classes and enumerations. Each folder has one function that adds its own.
class ClassList {
 public:
  struct Entry {
    const ClassInfo* objectClass = nullptr;  // one of the two is set
    const EnumInfo* enumeration = nullptr;
    bool isScript = false;
  };

  // Lua knows these by name, and so do templates, scenes and data assets.
  template <class... T>
  ClassList& Script() {
    (Add<T>(true), ...);
    return *this;
  }

  // Only templates, scenes and data assets know these by name. Lua sees their objects as the
  // nearest base that it knows.
  template <class... T>
  ClassList& Stored() {
    (Add<T>(false), ...);
    return *this;
  }

  void Append(const ClassList& other) {
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
  }

  const std::vector<Entry>& GetEntries() const { return entries_; }

  // Lets FindClass find the list's classes, for the rest of the process.
  void Register() const;

 private:
  template <class T>
  void Add(bool isScript) {
    if constexpr (std::is_enum_v<T>) {
      entries_.push_back({nullptr, &EnumOf<T>(), isScript});
    } else {
      entries_.push_back({&ClassOf<T>(), nullptr, isScript});
    }
  }

  std::vector<Entry> entries_;
};

// The registered class of this dotted name, or null. "Velto." and "Velto.UI." may be left out.
const ClassInfo* FindClass(std::string_view name);

}  // namespace velto
