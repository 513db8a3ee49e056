// Moves values of any described type between C++ and the Lua stack. Nothing here runs a script's
// code: tables are read without their metamethods.
#pragma once

#include "velto/lua/State.h"

namespace velto::lua {

// The userdata of an object or a struct.
struct Box {
  // Tells it from the standard library's userdata, whose first word is a pointer.
  static constexpr std::uint64_t kMark = 0xFFB0'C5B0'C5B0'C5FFull;

  std::uint64_t mark = kMark;
  const ClassInfo* objectClass = nullptr;
  AnyHandle object;
  void* structValue = nullptr;  // inside the keeper
  Ref<Shared> keeper;

  // What a member takes as `self`; null once the object is destroyed.
  void* GetSelf() const { return structValue ? structValue : object.GetShared(); }
};

inline Box* BoxAt(lua_State* L, int index) {
  Box* box = static_cast<Box*>(lua_touserdata(L, index));
  return box && box->mark == Box::kMark ? box : nullptr;
}

inline std::string_view TextAt(lua_State* L, int index) {
  std::size_t size = 0;
  const char* text = lua_tolstring(L, index, &size);
  return {text, size};
}

inline void PushText(lua_State* L, std::string_view text) {
  lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

// Raises an Error unless the stack has room for a few more values.
void MakeRoom(lua_State* L);

// Logs why not.
bool CanCall(const State& state);

// Pushes one value, or all that Arguments stand for.
void Push(State& state, lua_State* L, const TypeInfo& type, const void* value);
void PushObject(State& state, lua_State* L, Shared* object);

// A loose fit also takes a number for a text, and a vector for one of another size.
enum class Fit { Exact, Loose };

// Fills a default-made value from the stack, and says whether it could.
bool Read(State& state, lua_State* L, int index, const TypeInfo& type, void* value, Fit fit);

// Whether nil may stand for it.
bool TakesNil(const Parameter& parameter);

// For error texts: "Velto.Transform expected, got a destroyed Velto.Camera".
std::string DescribeMisfit(lua_State* L, int index, const TypeInfo& type);

}  // namespace velto::lua
