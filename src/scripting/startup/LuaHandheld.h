#pragma once

#include "velto/core/Class.h"

// Gives the scripts full-screen movies and vibration.
class LuaHandheld {
 public:
  static void Describe(velto::Class<LuaHandheld>& c);
};
