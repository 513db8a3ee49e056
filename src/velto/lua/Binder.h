// Turns class descriptions into class tables and metatables, and runs the calls made through them.
#pragma once

#include "velto/lua/State.h"

namespace velto::lua {

// Each is made when it is first needed.
void PushMetatable(State& state, lua_State* L, const ClassInfo& objectClass);
void PushClassTable(State& state, lua_State* L, const ClassInfo& objectClass);

void PushEnumTable(lua_State* L, const EnumInfo& enumeration);

}  // namespace velto::lua
