/*
 * Moves, eases, wraps and rounds scalars. PingPong and the angle functions build on Repeat, and
 * the int conversions on TruncateToInt, so those two settle the edge cases for the rest. The
 * scalar SmoothDamp runs the vector one along x.
 */
#include "velto/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "velto/core/Vector.h"

namespace velto {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  const float eased = t * t * (3.0f - 2.0f * t);
  return from * (1.0f - eased) + to * eased;
}

float Repeat(float time, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // The floor wraps negative times upward: -1 with length 3 gives -1 + 3 = 2. The clamp catches
  // rounding errors, and the result can equal length.
  return Clamp(time - std::floor(time / length) * length, 0.0f, length);
}

float PingPong(float time, float length) {
  if (!(length > 0.0f)) return 0.0f;
  return length - std::abs(Repeat(time, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float delta = Repeat(to - from, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  Vector3 alongX(velocity, 0, 0);
  const Vector3 next = SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), alongX, smoothTime,
                                  maxSpeed, deltaTime);
  velocity = alongX.x;
  return next.x;
}

bool Approximately(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6f;
  const float tolerance = kRelativeTolerance * std::max(std::abs(a), std::abs(b));
  // Equal infinities need the first test, as their difference is NaN. The smallest normal float
  // keeps the tolerance above zero when both values are near it.
  return a == b || std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamp lets NaN through, and converting NaN or an out-of-range double to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
// Both saturate as TruncateToInt does, and spare a call into the maths library.
int FloorToInt(double value) {
  const int whole = TruncateToInt(value);
  // -2.5 truncates to -2, which is above it, so the result is -3. At the lowest int the
  // subtraction would overflow.
  return whole > value && whole != std::numeric_limits<int>::min() ? whole - 1 : whole;
}

int CeilToInt(double value) {
  const int whole = TruncateToInt(value);
  return whole < value && whole != std::numeric_limits<int>::max() ? whole + 1 : whole;
}

int RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }
[[gnu::hot]] int FloorToInt(float value) { return FloorToInt(static_cast<double>(value)); }
int CeilToInt(float value) { return CeilToInt(static_cast<double>(value)); }
int TruncateToInt(float value) { return TruncateToInt(static_cast<double>(value)); }

}  // namespace velto
