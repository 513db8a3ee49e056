#pragma once

#include <utility>
#include <vector>

namespace velto {

// Work space kept from one use to the next, so that a use allocates nothing once it has run; a use
// that begins during another, from a hook or a setter, takes a second. The list is never destroyed,
// so that a use while the process exits still finds it.
template <class T>
class Spares {
 public:
  // A spare, or a new one when none is left.
  static T Take() {
    std::vector<T>& spares = List();
    if (spares.empty()) return T();
    T spare = std::move(spares.back());
    spares.pop_back();
    return spare;
  }

  // For the next use, emptied by the caller.
  static void Keep(T spare) { List().push_back(std::move(spare)); }

 private:
  static std::vector<T>& List() {
    static auto& spares = *new std::vector<T>;
    return spares;
  }
};

}  // namespace velto
