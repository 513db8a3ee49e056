/*
 * Captures a tween's start and end values once, when it begins or at an earlier From, and starts
 * it over when its end value changes.
 */
#include "velto/tween/ValueTween.h"

namespace velto {

void ValueTween::Describe(Class<ValueTween>& c) { c.Base<Tween>(); }

float ValueTween::Begin() {
  if (!std::exchange(captured_, true)) Capture(IsRelative());
  return GetDistance();
}

void ValueTween::From(bool isRelative) {
  if (DieWithTarget() || captured_) return;
  Attempt([&] {
    Capture(isRelative || IsRelative());
    // Where Reverse returns false the flag stays clear, so Begin captures afresh.
    captured_ = Reverse();
    if (captured_) Apply(0);
  });
}

void ValueTween::ChangeEndValue(const lua::Value& end, float duration, bool snapStart) {
  if (DieWithTarget()) return;
  Require(SetEnd(end), "this tween cannot end at {0}", end.ToString());
  if (snapStart) captured_ = false;
  Reinitialize(duration);
}

}  // namespace velto
