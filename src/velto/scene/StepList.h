#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "velto/core/Handle.h"
#include "velto/core/Log.h"

namespace velto {

// The components of one class that a module steps in every frame, in the order of their enabling.
// A component adds itself when it is enabled and removes itself when it is disabled; both may
// happen during a walk.
template <class T>
class StepList {
 public:
  static void Add(T& component) { entries_.emplace_back(&component); }

  static void Remove(T& component) {
    // The short-lived ones, such as the parts of effects, are near the end.
    const auto found = std::find(entries_.rbegin(), entries_.rend(), &component);
    if (found != entries_.rend()) *found = nullptr;
  }

  // Calls f(component) for each one that was listed before the walk and is not doomed.
  template <class F>
  static void ForEach(F f) {
    std::erase_if(entries_, [](const Handle<T>& entry) { return !entry; });
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      T* component = entries_[i].Get();
      if (component && !component->IsDoomed()) Guarded([&] { f(*component); });
    }
  }

 private:
  static inline std::vector<Handle<T>> entries_;
};

}  // namespace velto
