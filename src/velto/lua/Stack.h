// Moves values of any described type between C++ and the Lua stack. Nothing here runs a script's
// code: tables are read without their metamethods.
#pragma once

#include <cmath>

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

void LogRefusedCall(const State& state);

// Logs why not; while the machine is sealed, only notes it.
inline bool CanCall(const State& state) {
  if (state.sealed) return state.refusedWhileSealed = true, false;
  if (state.IsOwnThread() && !state.disposed) return true;
  LogRefusedCall(state);
  return false;
}

inline bool IsNumber(Kind kind) {
  return kind == Kind::Integer || kind == Kind::Enum || kind == Kind::Float || kind == Kind::Double;
}

inline double ToNumber(const TypeInfo& type, const void* value) {
  if (type.kind == Kind::Float) return *static_cast<const float*>(value);
  if (type.kind == Kind::Double) return *static_cast<const double*>(value);
  return static_cast<double>(type.ReadInteger(value));
}

inline void PushNumber(lua_State* L, const TypeInfo& type, const void* value) {
  lua_pushnumber(L, ToNumber(type, value));
}

// Refuses NaN, and what an integer type cannot hold.
inline bool ReadNumber(lua_State* L, int index, const TypeInfo& type, void* value) {
  constexpr double kLargestInteger = 9e18;
  if (lua_type(L, index) != LUA_TNUMBER) return false;
  const double number = lua_tonumber(L, index);
  if (std::isnan(number)) return false;
  if (type.kind == Kind::Float)
    return *static_cast<float*>(value) = static_cast<float>(number), true;
  if (type.kind == Kind::Double) return *static_cast<double*>(value) = number, true;
  return std::abs(number) < kLargestInteger &&
         type.WriteInteger(value, static_cast<std::int64_t>(number));
}

// Pushes one value, or all that Arguments stand for.
void Push(State& state, lua_State* L, const TypeInfo& type, const void* value);
void PushObject(State& state, lua_State* L, Shared* object);

// A loose fit also takes a number or a String for a text, and a vector for one of another size.
enum class Fit { Exact, Loose };

// Fills a default-made value from the stack, and says whether it could.
bool Read(State& state, lua_State* L, int index, const TypeInfo& type, void* value, Fit fit);

// Whether nil may stand for it.
bool TakesNil(const Parameter& parameter);

// For error texts: "Velto.Transform expected, got a destroyed Velto.Camera".
std::string DescribeMisfit(lua_State* L, int index, const TypeInfo& type);

}  // namespace velto::lua
