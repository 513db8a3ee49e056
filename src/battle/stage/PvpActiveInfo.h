#pragma once

#include "velto/core/Shared.h"

// The activity of a PVP stage, and its timings.
class PvpActiveInfo : public velto::Shared {
 public:
  static void Describe(velto::Class<PvpActiveInfo>& c);

  bool openActive = false;
  int activeType = 1;
  float bornTime = 0;
  float spanTime = 0;
  float lastTime = 0;
  float attackTime = 0;
  int attrId = 0;
  int attrLv = 0;
  int attackSkill = 0;
};
