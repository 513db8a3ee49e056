// Vectors of two, three and four floats. They start as zero; space is left-handed with y up.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <type_traits>

#include "velto/core/Math.h"

namespace velto {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kOne{1, 1, 1};

// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

template <int N>
using VectorOf = glm::vec<N, float>;

template <int N>
float Dot(const VectorOf<N>& a, const VectorOf<N>& b) {
  float sum = a.x * b.x + a.y * b.y;
  if constexpr (N > 2) sum += a.z * b.z;
  if constexpr (N > 3) sum += a.w * b.w;
  return sum;
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <int N>
float SqrMagnitude(const VectorOf<N>& v) {
  return Dot(v, v);
}

template <int N>
float Magnitude(const VectorOf<N>& v) {
  return std::sqrt(SqrMagnitude(v));
}

template <int N>
float Distance(const VectorOf<N>& a, const VectorOf<N>& b) {
  return Magnitude(a - b);
}

// A vector without a direction gives zero.
template <int N>
VectorOf<N> Normalized(const VectorOf<N>& v) {
  const float length = Magnitude(v);
  return length > kTinyLength ? v / length : VectorOf<N>(0);
}

template <int N>
VectorOf<N> LerpUnclamped(const VectorOf<N>& from, const VectorOf<N>& to, float t) {
  return from + (to - from) * t;
}

template <int N>
VectorOf<N> Lerp(const VectorOf<N>& from, const VectorOf<N>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
VectorOf<N> MoveTowards(const VectorOf<N>& current, const VectorOf<N>& target, float maxDistance) {
  const float distance = Distance(target, current);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + (target - current) / distance * maxDistance;
}

// The part of `v` that lies along `direction`.
template <int N>
VectorOf<N> Project(const VectorOf<N>& v, const VectorOf<N>& direction) {
  const float square = SqrMagnitude(direction);
  return square > 0.0f ? direction * Dot(v, direction) / square : VectorOf<N>(0);
}

template <int N>
VectorOf<N> ClampMagnitude(const VectorOf<N>& v, float maxLength) {
  return SqrMagnitude(v) > maxLength * maxLength ? v / Magnitude(v) * maxLength : v;
}

// v - v is +0 where v is finite and NaN elsewhere, so its bits are all zero only when v is finite.
// This costs a few instructions, where a test of each number would branch on each.
template <int N>
[[gnu::always_inline]] inline bool IsFinite(const VectorOf<N>& v) {
  const VectorOf<N> zeros = v - v;
  // An even count of numbers is read two at a time. Padding would be read as numbers too.
  static_assert(sizeof zeros == N * sizeof(float));
  using Bits = std::conditional_t<N % 2 == 0, std::uint64_t, std::uint32_t>;
  Bits bits[sizeof zeros / sizeof(Bits)];
  std::memcpy(bits, &zeros, sizeof bits);
  Bits any = 0;
  for (const Bits part : bits) any |= part;
  return any == 0;
}

// Degrees in 0..180; 0 when either vector is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);

// One step of a critically damped spring that never overshoots. `velocity` carries its state.
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                   float smoothTime, float maxSpeed, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime);

}  // namespace velto
