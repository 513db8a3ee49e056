#pragma once

#include "velto/tween/Channel.h"
#include "velto/tween/ValueTween.h"

namespace velto {

// Takes a channel along a straight line to an end value.
class LinearTween : public ValueTween {
 public:
  static void Describe(Class<LinearTween>& c);

  LinearTween(Channel channel, Channel::Value end, float duration);

 protected:
  // A blending tween only adds its own change to whatever the value is, so that several add up.
  enum class Mode : std::uint8_t { To, BlendTo, BlendBy };

  LinearTween(Channel channel, Channel::Value end, float duration, Mode mode);

  const Channel& GetChannel() const { return channel_; }
  const Vector4& GetStart() const { return start_; }
  void Capture(bool isRelative) override;
  Vector4 At(float fraction) const {
    if (fraction == 1) [[unlikely]]
      return end_;
    return LerpUnclamped(start_, end_, fraction);
  }

 private:
  float GetDistance() const override { return Distance(start_, end_); }
  // A blending tween overrides these four.
  void Show(double time, Voice voice) override;
  void ShowInside(double time) override;
  void Apply(float fraction) override;
  virtual Vector4 GetReached() const { return channel_.Read(); }
  bool Reverse() override;
  bool SetEnd(const lua::Value& end) override;
  void Rebase(bool forward) override;
  void OnKilled(Voice) override { channel_.Close(); }

  Mode mode_;
  Channel channel_;
  Vector4 start_;
  Vector4 end_;
  Vector4 given_;
};

// A linear tween that only adds its own change to whatever the value is, so that several add up.
// What it has added lives here, which keeps the usual kind, thousands of which a frame may step,
// the smaller.
class BlendTween final : public LinearTween {
 public:
  // Towards an end value, or by a change.
  BlendTween(Channel channel, Channel::Value end, float duration, bool isChange);

 private:
  void Capture(bool isRelative) override;
  void Show(double time, Voice) override { Blend(At(ToFraction(time))); }
  void ShowInside(double time) override { Blend(At(ToFractionInside(time))); }
  void Apply(float fraction) override { Blend(At(fraction)); }
  Vector4 GetReached() const override { return applied_; }
  void Blend(Vector4 value);

  Vector4 applied_;
};

}  // namespace velto
