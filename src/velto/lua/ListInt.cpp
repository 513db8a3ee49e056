/*
 * Gives scripts an integer list over a std::vector, along with searches that call a script
 * function for the items. Positions are checked in At, and Insert and RemoveRange build on it, so
 * a refused call leaves the items as they were. Whatever calls back into a script works on a copy,
 * because that script may change the same list before it returns.
 */
#include "velto/lua/ListInt.h"

#include <algorithm>

#include "velto/core/Callback.h"

namespace velto::lua {
namespace {

// This is 16,777,216 items, or 64 MiB at four bytes each. Insert holds the length to it, and
// SetCapacity the capacity that is asked for.
constexpr int kMaxCount = 1 << 24;

using Test = Callback<bool(int)>;

// The items are a copy, since the test may change the list.
std::vector<int> Select(std::vector<int> items, const Test& test, bool wanted) {
  // An empty list would never call the test, so a nil has to be refused here to be noticed every
  // time.
  Require(test, "a function expected, got nil");
  // Keeps the items whose answer equals `wanted`: from {1, 2, 3} with a test for odd numbers, true
  // leaves {1, 3} and false leaves {2}.
  std::erase_if(items, [&](int item) { return test(item) != wanted; });
  return items;
}

// The items are a copy here too, as the iterators must outlive each call of the test. The index is
// therefore one in the list as it was at the start; -1 means no match.
int FindIndex(std::vector<int> items, const Test& test) {
  Require(test, "a function expected, got nil");
  const auto found = std::find_if(items.begin(), items.end(), test);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Ref<ListInt> MakeList(std::vector<int> items) {
  const Ref<ListInt> list = Make<ListInt>();
  list->items = std::move(items);
  return list;
}

}  // namespace

void ListInt::Describe(Class<ListInt>& c) {
  c.Name("ListInt")
      .Doc("A list of 32-bit integers, indexed from 0.")
      .Constructor<>()
      .Constructor("capacity",
                   [](int capacity) {
                     // SetCapacity refuses a negative number or one above kMaxCount. The new list
                     // has room but still no items.
                     const Ref<ListInt> list = Make<ListInt>();
                     list->SetCapacity(capacity);
                     return list;
                   })
      .Constructor("items", &MakeList)
      .Property("Count", [](ListInt& self) { return self.items.size(); })
      .Property(
          "Capacity", [](ListInt& self) { return self.items.capacity(); }, &ListInt::SetCapacity)
      .Method("getItem(index)", [](ListInt& self, int index) { return *self.At(index, 1); })
      .Method("setItem(index, item)",
              [](ListInt& self, int index, int item) { *self.At(index, 1) = item; })
      .Method("Add(item)", [](ListInt& self, int item) { self.Insert(self.items.size(), {item}); })
      .Method("AddRange(items)",
              [](ListInt& self, std::vector<int> more) { self.Insert(self.items.size(), more); })
      .Method("AddRange(list)",
              [](ListInt& self, ListInt& more) { self.Insert(self.items.size(), more.items); })
      .Method("Insert(index, item)",
              [](ListInt& self, int index, int item) { self.Insert(index, {item}); })
      .Method("InsertRange(index, items)", &ListInt::Insert)
      .Method("Remove(item)",
              [](ListInt& self, int item) {
                // Only the first match is removed.
                const int index = self.IndexOf(item);
                if (index >= 0) self.RemoveRange(index, 1);
                return index >= 0;
              })
      .Method("RemoveAt(index)", [](ListInt& self, int index) { self.RemoveRange(index, 1); })
      .Method("RemoveRange(index, count)", &ListInt::RemoveRange)
      .Method("Clear", [](ListInt& self) { self.items.clear(); })
      .Method("Reverse", [](ListInt& self) { std::reverse(self.items.begin(), self.items.end()); })
      .Method("Sort", [](ListInt& self) { std::sort(self.items.begin(), self.items.end()); })
      .Method("TrimExcess", [](ListInt& self) { self.items.shrink_to_fit(); })
      .Method("ToArray", [](ListInt& self) { return self.items; })
      .Method("GetRange(index, count)", [](ListInt& self, int index, int count) {
        // A count of 0 is allowed even at the end: with three items, index 3 and count 0 give an
        // empty list, while index 2 and count 2 raise an Error.
        const Position first = self.At(index, count);
        return MakeList({first, first + count});
      });
  DescribeSearches(c);
}

void ListInt::DescribeSearches(Class<ListInt>& c) {
  c.Method("Contains(item)", [](ListInt& self, int item) { return self.IndexOf(item) >= 0; })
      .Method("IndexOf(item)", &ListInt::IndexOf)
      .Method("LastIndexOf(item)",
              [](ListInt& self, int item) {
                // In {5, 7, 5, 9} the search for 5 from the back stops one step after rbegin, so
                // the result is 3 - 1 = 2. Without a match it stops at rend, which gives 0 - 1 =
                // -1.
                return self.items.rend() - std::find(self.items.rbegin(), self.items.rend(), item) -
                       1;
              })
      .Method("Exists(test)",
              [](ListInt& self, Test test) { return FindIndex(self.items, test) >= 0; })
      .Method("FindIndex(test)",
              [](ListInt& self, Test test) { return FindIndex(self.items, test); })
      .Method("FindAll(test)",
              [](ListInt& self, Test test) { return MakeList(Select(self.items, test, true)); })
      .Method("RemoveAll(test)",
              [](ListInt& self, Test test) {
                // Taken before the test runs. What the test itself does to the list is lost, since
                // the assignment puts the selection from the copy in its place.
                const std::size_t before = self.items.size();
                self.items = Select(self.items, test, false);
                return before - self.items.size();
              })
      .Method("ForEach(action)", [](ListInt& self, Callback<void(int)> action) {
        // The loop owns its copy, so the action may add or remove items; it still gets those that
        // were there at the start.
        for (int item : std::vector(self.items)) action(item);
      });
}

// The index is subtracted from the size, not added to the count, so that two large ints can't
// overflow. With a count of 0 the index may equal the size, which is what lets Insert append.
ListInt::Position ListInt::At(int index, int count) {
  Require(index >= 0 && count >= 0 && count <= std::ssize(items) - index, "index out of range");
  return items.begin() + index;
}

// `more` is a copy, so a list can be added to itself; a vector must not be given its own range to
// insert.
void ListInt::Insert(int index, std::vector<int> more) {
  Require(items.size() + more.size() <= kMaxCount, "the list is too long");
  items.insert(At(index, 0), more.begin(), more.end());
}

void ListInt::RemoveRange(int index, int count) {
  const Position first = At(index, count);
  items.erase(first, first + count);
}

int ListInt::IndexOf(int item) const {
  const auto found = std::find(items.begin(), items.end(), item);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListInt::SetCapacity(int capacity) {
  Require(capacity >= std::ssize(items) && capacity <= kMaxCount, "capacity out of range");
  // reserve never lowers the capacity, so spare room is dropped first. shrink_to_fit is only a
  // request, so the capacity may stay above the number asked for.
  items.shrink_to_fit();
  items.reserve(capacity);
}

}  // namespace velto::lua
