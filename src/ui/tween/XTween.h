#pragma once

#include "ui/tween/TweenEnums.h"
#include "velto/tween/Tween.h"

// A script's handle of one tween. Without a live tween it answers 0 or false and ignores controls.
class XTween : public velto::Shared {
 public:
  static void Describe(velto::Class<XTween>& c);

  XTween() = default;
  explicit XTween(velto::Tween* wrapped);

  void Kill(bool complete = true);

  // Null when there is none, or it is dead.
  velto::Tween* GetLiveTween() const { return tween && tween->IsActive() ? tween.Get() : nullptr; }

  velto::Ref<velto::Tween> tween;
};
