#pragma once

#include "velto/ui/RectMask.h"

// A rectangular mask that also clips the particles below it. It writes its rectangle once, into
// their shared materials, so every system that uses one of those is clipped alike.
class EffectMask : public velto::ui::RectMask {
 public:
  static void Describe(velto::Class<EffectMask>& c);

  void OnFirstFrame() override;
};
