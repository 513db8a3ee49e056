#pragma once

#include "battle/collision/BoxConfigObject.h"

// The attack warning that a fighter is giving.
struct AttackWarningData {
  void Clear() { *this = {}; }
  bool Valid() const { return static_cast<bool>(Box); }

  int CreateState = 0;  // the full-path hash of the animator state in which it began
  velto::Ref<BoxConfigObject> Box;
};
