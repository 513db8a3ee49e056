#pragma once

#include "velto/core/ClassList.h"

// The registry list of the UI toolkit's classes.
class BindVeltoUI {
 public:
  static const velto::ClassList& GetBindList();
};
