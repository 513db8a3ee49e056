#include "scripting/startup/BindVeltoUI.h"

const velto::ClassList& BindVeltoUI::GetBindList() {
  static const velto::ClassList classes = [] {
    velto::ClassList list;

    return list;
  }();
  return classes;
}
