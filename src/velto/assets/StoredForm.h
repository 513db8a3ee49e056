// The JSON form of anything that has a class description. docs/assets.md gives the format.
#pragma once

#include <string>
#include <string_view>

#include "velto/core/Class.h"

namespace velto {

// Something to read into or write out: a value of a described type, or a shared object's fields.
struct StoredTarget {
  const TypeInfo* type = nullptr;
  void* value = nullptr;
  Shared* object = nullptr;
};

template <class T>
StoredTarget TargetOf(T& target) {
  if constexpr (detail::SharedClass<T>) {
    return {.object = &target};
  } else {
    return {.type = &TypeOf<T>(), .value = &target};
  }
}

// What the text leaves out stays as it is; paths lead to built-in resources. A mistake raises an
// Error that names the field, and may leave the target half read.
void ReadStoredForm(std::string_view json, StoredTarget target);

template <class T>
void ReadStoredForm(std::string_view json, T& target) {
  ReadStoredForm(json, TargetOf(target));
}

// Text that reads back as the same thing. A scene object is written as a template, an asset with
// its class. Loaded assets are referred to by path, others are written in place.
std::string WriteStoredForm(StoredTarget source);

template <class T>
std::string WriteStoredForm(const T& source) {
  return WriteStoredForm(TargetOf(const_cast<T&>(source)));
}

}  // namespace velto
