#pragma once

#include <utility>
#include <vector>

#include "velto/lua/Value.h"

namespace velto::lua {

// A Lua table, or none. As a parameter it takes a table or nil. Make one with Machine::NewTable.
//
// Using one that is empty or stale, or from another thread, raises an Error.
class Table : public Value {
 public:
  static constexpr ScriptType kScriptType = ScriptType::Table;

  // False when empty or stale.
  explicit operator bool() const { return !IsNil() && !IsStale(); }

  // As `table[key]` in Lua, so metamethods run; their errors are logged. A key is a name, an index
  // from 1, or any other described value.
  template <class K>
  Value Get(const K& key) const {
    return GetField(ArgumentOf(Lend(key)));
  }
  template <class K, class V>
  void Set(const K& key, const V& value) const {
    SetField(ArgumentOf(Lend(key)), ArgumentOf(Lend(value)));
  }

  // As `#table`.
  int GetLength() const;

  // Copies, so that whoever walks them may change the table. The items are those from 1 to the
  // length; the pairs come in no particular order.
  std::vector<Value> GetItems() const;
  std::vector<std::pair<Value, Value>> GetPairs() const;

 private:
  Value GetField(Argument key) const;
  void SetField(Argument key, Argument value) const;
};

}  // namespace velto::lua
