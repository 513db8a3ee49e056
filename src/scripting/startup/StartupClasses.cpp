#include "scripting/startup/StartupClasses.h"

#include "scripting/startup/BasicTool.h"
#include "scripting/startup/DarozoroComponent.h"
#include "scripting/startup/InitializerComponent.h"

void AddStartupClasses(velto::ClassList& list) {
  list.Script<BasicTool>().Stored<Darozoro, Initializer>();
}
