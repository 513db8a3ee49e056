#pragma once

#include "velto/core/Class.h"

// Ready-made tweens for scripts. Each gives the engine's tween itself, which XTween can wrap.
class TheSlidekit : public velto::Shared {
 public:
  static void Describe(velto::Class<TheSlidekit>& c);
};
