/*
 * Builds the UI class list once, on the first call, and shares it afterwards.
 */
#include "scripting/startup/BindVeltoUI.h"

#include "velto/ui/UIClasses.h"

const velto::ClassList& BindVeltoUI::GetBindList() {
  static const velto::ClassList classes = [] {
    velto::ClassList list;
    velto::AddUIClasses(list);
    return list;
  }();
  return classes;
}
