/*
 * Registers the Lua bridge's types in one chained call: three as script types,
 * LuaStateMachineBehaviour as stored.
 */
#include "scripting/bridge/BridgeClasses.h"

#include "scripting/bridge/LuaComponent.h"
#include "scripting/bridge/LuaStateMachineBehaviour.h"
#include "scripting/bridge/LuaTimerEx.h"

void AddBridgeClasses(velto::ClassList& list) {
  list.Script<LuaComponent, LuaComponentFunc, LuaTimerEx>().Stored<LuaStateMachineBehaviour>();
}
