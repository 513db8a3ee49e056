#pragma once

#include "velto/tween/Tween.h"

namespace velto {

// A tween of a single value, as opposed to a sequence.
class ValueTween : public Tween {
 public:
  static void Describe(Class<ValueTween>& c);

  // The target jumps to the given end value (added to its own when relative), and tweens back to
  // where it is now. Nothing happens once the tween has started, or where it has no end value.
  void From(bool isRelative);

  // Starts over towards a new end value, from the present value if `snapStart`. A duration that is
  // not positive keeps the old one. Raises an Error for a value of another kind.
  void ChangeEndValue(const lua::Value& end, float duration, bool snapStart);

 protected:
  using Tween::Tween;

  // Takes the start value, and works out the end value, which may be relative to it.
  virtual void Capture(bool isRelative) = 0;
  virtual float GetDistance() const = 0;
  // Gets the eased fraction, which goes beyond 1 in incremental loops.
  virtual void Apply(float fraction) = 0;
  // Swaps start and end; false where that means nothing.
  virtual bool Reverse() { return false; }
  // False for a value of another kind.
  virtual bool SetEnd(const lua::Value& /*end*/) { return false; }

  float ToFraction(double time) const { return Eased(ToProgress(time)); }
  float ToFractionInside(double time) const { return Eased(ToProgressInside(time)); }
  void Show(double time, Voice) override { Apply(ToFraction(time)); }

 private:
  float Eased(float progress) const {
    return GetEase()(progress) + static_cast<float>(GetIncrements());
  }
  float Begin() final;

  bool captured_ = false;
};

}  // namespace velto
