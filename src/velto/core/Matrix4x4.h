// Transformation matrices. A default one is the identity; `m[column][row]` reads an element.
#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "velto/core/Quaternion.h"
#include "velto/core/Vector.h"

namespace velto {

using Matrix4x4 = glm::mat4;

// Scales, then rotates, then moves.
Matrix4x4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

// A singular matrix gives all zeros.
Matrix4x4 Inverse(const Matrix4x4& m);

// Transforms a direction: the translation does not apply.
inline Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v) {
  return Vector3(m[0]) * v.x + Vector3(m[1]) * v.y + Vector3(m[2]) * v.z;
}

// Transforms a point by a matrix that has no perspective.
inline Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) {
  return MultiplyVector(m, point) + Vector3(m[3]);
}

// Transforms a point and divides by its w; a w of zero gives zero.
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);

// Projections for a camera that looks along +z, into a clip space with depth from -1 to 1.
Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

}  // namespace velto
