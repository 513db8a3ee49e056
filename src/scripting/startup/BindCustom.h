#pragma once

#include "velto/core/ClassList.h"

// The registry list of the framework's own classes.
class BindCustom {
 public:
  static const velto::ClassList& GetBindList();
};
