/*
 * Enters Darozoro, Initializer and GameParams as stored classes, under the derived names, and the
 * other two for scripts.
 */
#include "scripting/startup/StartupClasses.h"

#include "scripting/core/BasicTool.h"
#include "scripting/startup/DarozoroComponent.h"
#include "scripting/startup/GameParams.h"
#include "scripting/startup/InitializerComponent.h"
#include "scripting/startup/LuaHandheld.h"

void AddStartupClasses(velto::ClassList& list) {
  list.Script<BasicTool, LuaHandheld>().Stored<Darozoro, Initializer, GameParams>();
}
