#pragma once

#include <vector>

#include "velto/tween/Channel.h"
#include "velto/tween/ValueTween.h"

namespace velto {

// Takes a channel through a row of points, easing each leg on its own: punches and shakes too.
class LegsTween final : public ValueTween {
 public:
  static void Describe(Class<LegsTween>& c);

  struct Leg {
    Vector3 point;
    float seconds = 0;
  };
  struct Route {
    std::vector<Leg> legs;
    bool isOffsets = false;  // from the start value, whether or not the tween is relative
  };

  // Out along `direction`, and back, `vibrato` times with less and less swing.
  // `elasticity` (0 to 1) is how far it swings back beyond the start.
  static Route Punch(Vector3 direction, float duration, int vibrato, float elasticity);

  // To and fro `vibrato` times. Each leg goes the opposite way to the last, give or take
  // `randomness` degrees, and less far. `strength` is the reach along each axis.
  static Route Shake(Vector3 strength, float duration, int vibrato, float randomness);

  LegsTween(Channel channel, Route route);

 private:
  void Capture(bool isRelative) override;
  float GetDistance() const override;
  void Show(double time, Voice voice) override;
  // Here the fraction is that of the time, not eased.
  void Apply(float fraction) override;
  void Rebase(bool forward) override;
  void OnKilled(Voice) override { channel_.Close(); }

  Vector3 GetPoint(std::size_t leg) const { return origin_ + route_.legs[leg].point; }

  Channel channel_;
  Route route_;
  float seconds_;
  Vector3 start_;
  Vector3 origin_;
};

}  // namespace velto
