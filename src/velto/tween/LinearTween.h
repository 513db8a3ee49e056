#pragma once

#include "velto/tween/Channel.h"
#include "velto/tween/ValueTween.h"

namespace velto {

// Takes a channel along a straight line to an end value.
class LinearTween final : public ValueTween {
 public:
  static void Describe(Class<LinearTween>& c);

  // A blending tween only adds its own change to whatever the value is, so that several add up.
  enum class Mode : std::uint8_t { To, BlendTo, BlendBy };

  LinearTween(Channel channel, Channel::Value end, float duration, Mode mode = Mode::To);

 private:
  void Capture(bool isRelative) override;
  float GetDistance() const override { return Distance(start_, end_); }
  void Show(double time, Voice voice) override;
  void ShowInside(double time) override;
  void Apply(float fraction) override;
  void Place(float fraction);
  void Blend(Vector4 value);
  bool Reverse() override;
  bool SetEnd(const lua::Value& end) override;
  void Rebase(bool forward) override;
  void OnKilled(Voice) override { channel_.Close(); }

  Mode mode_;
  Channel channel_;
  Vector4 start_;
  Vector4 end_;
  Vector4 given_;
  Vector4 applied_;
};

}  // namespace velto
