#pragma once

#include <map>

// A map with two keys: dictionary[first][second].
template <class First, class Second, class Value>
class MultiKeyDictionary {
 public:
  // The inner map is added on first use.
  std::map<Second, Value>& operator[](const First& first) { return maps_[first]; }

  bool ContainsKey(const First& first, const Second& second) const {
    const auto inner = maps_.find(first);
    return inner != maps_.end() && inner->second.contains(second);
  }

  void Clear() { maps_.clear(); }

 private:
  std::map<First, std::map<Second, Value>> maps_;
};
