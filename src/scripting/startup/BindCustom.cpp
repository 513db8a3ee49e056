#include "scripting/startup/BindCustom.h"

const velto::ClassList& BindCustom::GetBindList() {
  static const velto::ClassList classes = [] {
    velto::ClassList list;

    return list;
  }();
  return classes;
}
