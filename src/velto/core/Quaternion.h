// Rotations. A default one is the identity, `q * v` turns a vector and `a * b` applies b first.
// Mind that the constructor takes w first: Quaternion(w, x, y, z).
#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "velto/core/Vector.h"

namespace velto {

using Quaternion = glm::quat;

// Euler angles are degrees and apply around z, then x, then y. ToEuler gives each in [0, 360).
Quaternion FromEuler(const Vector3& degrees);
Vector3 ToEuler(const Quaternion& rotation);

// A zero axis or direction gives the identity in these three.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +z to `forward`, with +y as near to `up` as can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// The shortest turn between two directions, with the same bits on every machine.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// The opposite turn of a unit quaternion.
inline Quaternion Inverse(const Quaternion& q) { return {q.w, -q.x, -q.y, -q.z}; }

// What cannot be normalised, such as (0, 0, 0, 0), gives the identity.
Quaternion Normalized(const Quaternion& q);

// These take the shorter way round, and `t` is clamped to 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

// Degrees in 0..180.
float Angle(const Quaternion& a, const Quaternion& b);

inline float Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline bool IsFinite(const Quaternion& q) { return IsFinite(Vector4(q.x, q.y, q.z, q.w)); }

}  // namespace velto
