#pragma once

#include "support/Process.h"

// An X server of the test's own. While it lives, this process and its children open windows there.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  Process server_;
};
