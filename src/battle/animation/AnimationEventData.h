#pragma once

#include <string>

#include "velto/core/Class.h"

// The parameters of a clip event, as a record that scripts can make for themselves.
class AnimationEventData : public velto::Shared {
 public:
  static void Describe(velto::Class<AnimationEventData>& c);

  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};
