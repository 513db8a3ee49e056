#pragma once

#include <vector>

#include "velto/core/Class.h"

namespace velto::lua {

// A list of 32-bit integers for scripts, indexed from 0.
class ListInt final : public Shared {
 public:
  static void Describe(Class<ListInt>& c);

  std::vector<int> items;

 private:
  using Position = std::vector<int>::iterator;

  static void DescribeSearches(Class<ListInt>& c);

  // Raises an Error unless `count` items begin at the index.
  Position At(int index, int count);
  void Insert(int index, std::vector<int> more);
  void RemoveRange(int index, int count);
  int IndexOf(int item) const;
  void SetCapacity(int capacity);
};

}  // namespace velto::lua
