/*
 * Moves a channel along a list of timed legs, and builds such lists for punches and shakes. The
 * time goes into Apply without easing; Apply finds the leg it falls in and eases within that leg
 * alone. Points are kept relative to `origin_`, which is zero for absolute routes, so a rebase
 * moves the route by changing `start_` and `origin_` together.
 */
#include "velto/tween/LegsTween.h"

#include <algorithm>

#include "velto/core/Random.h"

namespace velto {

namespace {

constexpr int kMaxOscillations = 500;

float SumSeconds(const LegsTween::Route& route) {
  float sum = 0;
  for (const LegsTween::Leg& leg : route.legs) sum += leg.seconds;
  return sum;
}

// Two legs for each oscillation, whose swing fades from 1, and a last one home.
template <class F>
LegsTween::Route Swings(float duration, int vibrato, F pointOf) {
  // A vibrato of 3 gives 6 swings and the leg home, each a seventh of the duration, with swings of
  // 1, 5/6, 4/6 and so on. A vibrato of 0 still gives one full swing.
  const int swings = std::max(2 * Clamp(vibrato, 0, kMaxOscillations), 1);
  const float seconds = duration / static_cast<float>(swings + 1);
  LegsTween::Route route{.isOffsets = true};
  for (int i = 0; i < swings; ++i) {
    const float swing = 1 - static_cast<float>(i) / static_cast<float>(swings);
    route.legs.push_back({pointOf(i) * swing, seconds});
  }
  route.legs.push_back({Vector3(), seconds});
  return route;
}

}  // namespace

void LegsTween::Describe(Class<LegsTween>& c) { c.Base<ValueTween>(); }

LegsTween::Route LegsTween::Punch(Vector3 direction, float duration, int vibrato,
                                  float elasticity) {
  return Swings(duration, vibrato, [&](int leg) {
    // With an elasticity of 0, the odd legs stop at the start value instead of passing it.
    return leg % 2 == 0 ? direction : -direction * Clamp01(elasticity);
  });
}

LegsTween::Route LegsTween::Shake(Vector3 strength, float duration, int vibrato, float randomness) {
  static Random random;  // Its own, so that a shake cannot change a battle.
  randomness = Clamp(randomness, 0.0f, 180.0f);
  float heading = random.Range(0.0f, 360.0f);
  return Swings(duration, vibrato, [&](int) {
    // The heading carries over from leg to leg, so this relies on Swings asking for the points in
    // order.
    heading += 180 + random.Range(-randomness, randomness);
    const float tilt = strength.z == 0 ? 0 : random.Range(-randomness, randomness);
    return AngleAxis(tilt, kUp) * (AngleAxis(heading, kForward) * kRight) * strength;
  });
}

LegsTween::LegsTween(Channel channel, Route route)
    : ValueTween(channel.GetTarget(), SumSeconds(route)),
      channel_(std::move(channel)),
      route_(std::move(route)),
      seconds_(SumSeconds(route_)) {
  // Apply and Rebase take the size minus 1 as the last leg, which would wrap around for an empty
  // route.
  Require(!route_.legs.empty(), "a tween needs at least one point to go to");
}

void LegsTween::Capture(bool isRelative) {
  start_ = channel_.Read();
  origin_ = isRelative || route_.isOffsets ? start_ : Vector3();
}

float LegsTween::GetDistance() const {
  float distance = 0;
  for (std::size_t i = 0; i < route_.legs.size(); ++i) {
    distance += Distance(i == 0 ? start_ : GetPoint(i - 1), GetPoint(i));
  }
  return distance;
}

void LegsTween::Show(double time, Voice) { Apply(ToProgress(time)); }

void LegsTween::Apply(float fraction) {
  const std::size_t last = route_.legs.size() - 1;
  float time = fraction * seconds_;
  std::size_t leg = 0;
  // With legs of 1 and 3 seconds, a fraction of 0.5 is 2 seconds: the first leg is used up and the
  // second is a third of the way along. A fraction of 1 goes straight to the last leg, whatever
  // rounding has done to the time.
  while (leg < last && (fraction == 1 || time > route_.legs[leg].seconds))
    time -= route_.legs[leg++].seconds;
  const float seconds = route_.legs[leg].seconds;
  // A leg without length must not be divided by.
  const float along = fraction == 1 ? 1 : seconds > 0 ? GetEase()(time / seconds) : 0;
  const Vector3 from = leg == 0 ? start_ : GetPoint(leg - 1);
  // Each increment moves the whole route by the way from its start to its last point.
  const Vector3 lap = (GetPoint(last) - start_) * static_cast<float>(GetIncrements());
  channel_.Write(Channel::Value(
      lap + (along == 1 ? GetPoint(leg) : LerpUnclamped(from, GetPoint(leg), along))));
}

void LegsTween::Rebase(bool forward) {
  const Vector3 shift =
      Vector3(channel_.Read()) - (forward ? start_ : GetPoint(route_.legs.size() - 1));
  start_ += shift;
  origin_ += shift;
  Apply(forward ? 1 : 0);
}

}  // namespace velto
