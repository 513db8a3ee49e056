/*
 * Moves a position along a straight line and adds a parabola for each hop on top. The ease is set
 * to linear, so the ground speed is even.
 */
#include "velto/tween/JumpTween.h"

#include <algorithm>

namespace velto {

void JumpTween::Describe(Class<JumpTween>& c) { c.Base<ValueTween>(); }

JumpTween::JumpTween(Channel channel, Vector3 end, float height, int hops, float duration)
    : ValueTween(channel.GetTarget(), duration),
      channel_(std::move(channel)),
      end_(end),
      height_(height),
      hops_(static_cast<float>(std::max(hops, 1))) {
  SetEase(kLinearEase);
}

void JumpTween::Apply(float fraction) {
  // The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in the middle. With 2 hops, a fraction
  // of 0.25 gives h = 0.5, the full height.
  const float hop = Repeat(fraction * hops_, 1);
  const Vector3 ground = fraction == 1 ? end_ : LerpUnclamped(start_, end_, fraction);
  channel_.Write(Channel::Value(ground + kUp * (4 * hop * (1 - hop) * height_)));
}

void JumpTween::Rebase(bool forward) {
  // Moves the whole line so that the next lap sets out from the present value, then shows that
  // lap's far end.
  const Vector3 shift = Vector3(channel_.Read()) - (forward ? start_ : end_);
  start_ += shift;
  end_ += shift;
  Apply(forward ? 1 : 0);
}

}  // namespace velto
