// Scalar helpers. Angles are in degrees, and every function is defined for every input.
#pragma once

#include <type_traits>

namespace velto {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Unlike std::clamp the bounds may cross: below `low` gives `low`, else above `high` gives `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  if (value < low) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

// Both stay in 0..length, also for negative times; a length that is not positive gives 0.
float Repeat(float time, float length);
float PingPong(float time, float length);

// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// One step of a critically damped spring that never overshoots. `velocity` carries its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Equal but for the last few bits.
bool Approximately(float a, float b);

// These saturate at the limits of int, and NaN gives 0. RoundToInt rounds halves to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace velto
