#include "velto/core/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace velto {
namespace {

// Bones are turned with this, and boxes follow bones. The C library's sine differs between
// machines, so it sums its own series.
Quaternion AroundUnitAxis(float degrees, const Vector3& axis) {
  constexpr double kPeriod = 720;
  constexpr int kTerms = 12;
  if (degrees == 0) return {};
  const double half = glm::radians(std::remainder(static_cast<double>(degrees), kPeriod)) / 2;
  const double square = half * half;
  double sine = 1;
  double cosine = 1;
  for (int n = 2 * kTerms; n > 0; n -= 2) {
    sine = 1 - sine * (square / (n * (n + 1)));
    cosine = 1 - cosine * (square / (n * (n - 1)));
  }
  return {static_cast<float>(cosine), axis * static_cast<float>(sine * half)};
}

float ToPositiveDegrees(double radians) {
  // Rounding noise around zero must not read as a full turn.
  constexpr float kNoise = 1e-4f;
  const auto degrees = static_cast<float>(glm::degrees(radians));
  if (std::abs(degrees) < kNoise) return 0.0f;
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// Prefers the y axis, so that something which turns round stays upright.
Vector3 PerpendicularTo(const Vector3& unit) {
  constexpr float kNearlyVertical = 0.99f;
  const Vector3 hint = std::abs(unit.y) < kNearlyVertical ? kUp : kRight;
  return Normalized(hint - unit * Dot(hint, unit));
}

Quaternion NearestForm(const Quaternion& q, const Quaternion& neighbour) {
  return Dot(q, neighbour) < 0.0f ? -q : q;
}

}  // namespace

Quaternion FromEuler(const Vector3& degrees) {
  return AroundUnitAxis(degrees.y, kUp) * AroundUnitAxis(degrees.x, kRight) *
         AroundUnitAxis(degrees.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
  constexpr double kPoleCosine = 1e-5;
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double cosPitch = std::hypot(m[2].x, m[2].z);
  const float pitch = ToPositiveDegrees(std::atan2(-m[2].y, cosPitch));
  // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
  if (cosPitch < kPoleCosine) return {pitch, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)),
          ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3(0) ? Quaternion() : AroundUnitAxis(degrees, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  const Vector3 x = Normalized(Cross(Normalized(up), z));
  if (x == Vector3(0)) return FromToRotation(kForward, z);
  return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return {};
  const Vector3 halfway = a + b;
  if (Magnitude(halfway) <= kTinyLength) return {0.0f, PerpendicularTo(a)};
  // These equal 1 + a.b and a x b, but keep their precision for nearly opposite directions.
  return Normalized(Quaternion(SqrMagnitude(halfway) * 0.5f, Cross(a, halfway)));
}

Quaternion Normalized(const Quaternion& q) {
  const float length = std::sqrt(Dot(q, q));
  return std::isnormal(length) ? q / length : Quaternion();
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  t = Clamp01(t);
  return Normalized(from * (1.0f - t) + NearestForm(to, from) * t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0.0f) return to;
  return Normalized(glm::slerp(from, to, maxDegrees / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  if (a == b) return 0.0f;
  const Quaternion turn = Inverse(a) * b;
  return 2.0f * std::atan2(Magnitude(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) *
         kRadToDeg;
}

}  // namespace velto
