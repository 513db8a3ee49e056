#pragma once

#include "ui/tween/XTween.h"

// A script's handle of a sequence, which it makes empty.
class XSequence final : public XTween {
 public:
  static void Describe(velto::Class<XSequence>& c);

  XSequence();
};
