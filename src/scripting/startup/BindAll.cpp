/*
 * Joins the three registry lists on the first call and returns that same joined list from then on.
 */
#include "scripting/startup/BindAll.h"

#include "scripting/startup/BindCustom.h"
#include "scripting/startup/BindVelto.h"
#include "scripting/startup/BindVeltoUI.h"

const velto::ClassList& GetAllClasses() {
  static const velto::ClassList classes = [] {
    velto::ClassList list = BindVelto::GetBindList();
    list.Append(BindVeltoUI::GetBindList());
    list.Append(BindCustom::GetBindList());
    // Has to follow the last Append, so that the classes of all three lists are registered.
    list.Register();
    return list;
  }();
  return classes;
}
