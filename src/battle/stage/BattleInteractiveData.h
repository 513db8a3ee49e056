#pragma once

#include "velto/core/Shared.h"

// Where along the stage an interactive object appears.
class BattleInteractiveData : public velto::Shared {
 public:
  static void Describe(velto::Class<BattleInteractiveData>& c);

  int id = 0;
  float x = 0;
  float offset_x = 0;
  float offset_y = 0;
};
