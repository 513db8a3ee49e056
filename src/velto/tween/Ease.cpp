/*
 * Computes eased progress from plain formulas. Just the way in is written out for each curve; the
 * operator gets the way out by mirroring it in both axes, and the two-sided form by joining a
 * half-size copy of each at the middle. The operator settles progress at or beyond the ends
 * itself, since not every formula lands on 0 there.
 */
#include "velto/tween/Ease.h"

#include <cmath>

#include "velto/core/Math.h"

namespace velto {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// Easing both ways squeezes each half, which these make up for.
constexpr float kTwoSidedOvershoot = kBackOvershoot * 1.525f;
constexpr float kTwoSidedPeriod = kElasticPeriod * 1.5f;

// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  // `top` is where the parabola is lowest and `depth` how far below 1 it dips. Each depth is the
  // square of half the arc's width, so neighbours meet at 1: at 2, both 0.25 + 0.75 and 0.0625 +
  // 0.9375 do.
  const auto arc = [&](float top, float depth) {
    return (t * kSpan - top) * (t * kSpan - top) + 1 - depth;
  };
  if (t * kSpan < 1) return arc(0, 1);
  if (t * kSpan < 2) return arc(1.5f, 0.25f);
  return t * kSpan < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float EaseIn(Ease::Curve curve, float t, bool isTwoSided) {
  using enum Ease::Curve;
  switch (curve) {
    case Linear:
      return t;
    case Sine:
      return 1 - std::cos(t * kPi / 2);
    case Quad:
      return t * t;
    case Cubic:
      return t * t * t;
    case Quart:
      return t * t * t * t;
    case Quint:
      return t * t * t * t * t;
    case Expo:
      return std::exp2(10 * (t - 1));
    case Circ:
      return 1 - std::sqrt(1 - t * t);
    case Elastic: {
      const float period = isTwoSided ? kTwoSidedPeriod : kElasticPeriod;
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    }
    case Back: {
      const float overshoot = isTwoSided ? kTwoSidedOvershoot : kBackOvershoot;
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Ease::operator()(float progress) const {
  // Expo, for one, would give 2^-10 at 0 rather than 0, and a tween would not begin where it
  // started.
  if (curve == Curve::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  if (side == Side::In) return EaseIn(curve, progress, false);
  if (side == Side::Out) return 1 - EaseIn(curve, 1 - progress, false);
  // Quad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return progress < 0.5f ? EaseIn(curve, 2 * progress, true) / 2
                         : 1 - EaseIn(curve, 2 - 2 * progress, true) / 2;
}

}  // namespace velto
