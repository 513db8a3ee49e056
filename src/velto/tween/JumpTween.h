#pragma once

#include "velto/tween/Channel.h"
#include "velto/tween/ValueTween.h"

namespace velto {

// Takes a position to its end at an even pace, in hops along y.
class JumpTween final : public ValueTween {
 public:
  static void Describe(Class<JumpTween>& c);

  JumpTween(Channel channel, Vector3 end, float height, int hops, float duration);

 private:
  void Capture(bool) override { start_ = channel_.Read(); }
  float GetDistance() const override { return Distance(start_, end_); }
  void Apply(float fraction) override;
  void Rebase(bool forward) override;

  Channel channel_;
  Vector3 start_;
  Vector3 end_;
  float height_;
  float hops_;
};

}  // namespace velto
