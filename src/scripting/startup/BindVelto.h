#pragma once

#include "velto/core/ClassList.h"

// The registry list of the engine's classes.
class BindVelto {
 public:
  static const velto::ClassList& GetBindList();
};
