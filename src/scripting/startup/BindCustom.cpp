#include "scripting/startup/BindCustom.h"

#include "net/NetClasses.h"
#include "scripting/core/ScriptingCoreClasses.h"

const velto::ClassList& BindCustom::GetBindList() {
  static const velto::ClassList classes = [] {
    velto::ClassList list;
    AddScriptingCoreClasses(list);
    AddNetClasses(list);

    return list;
  }();
  return classes;
}
