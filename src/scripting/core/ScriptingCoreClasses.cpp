#include "scripting/core/ScriptingCoreClasses.h"

#include "scripting/core/AsyncIO.h"
#include "scripting/core/GUtility.h"
#include "scripting/core/GamePrefs.h"

void AddScriptingCoreClasses(velto::ClassList& list) {
  list.Script<AsyncIO, DateTime, GUtility, GamePrefs>();
}
