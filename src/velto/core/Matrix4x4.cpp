/*
 * Composes, inverts and projects with glm's column vectors, and puts zeros in place of what a
 * division by zero would give in Inverse and MultiplyPoint.
 */
#include "velto/core/Matrix4x4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace velto {

Matrix4x4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Each rotated axis is a column scaled by its own factor, which equals translation * rotation *
  // scale without the two products.
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
          Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

Matrix4x4 Inverse(const Matrix4x4& m) {
  const Matrix4x4 inverse = glm::inverse(m);
  // Summing the columns carries an infinity or NaN from any element into one vector to test.
  return IsFinite(inverse[0] + inverse[1] + inverse[2] + inverse[3]) ? inverse : Matrix4x4(0);
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
  const Vector4 result = m * Vector4(point, 1);
  return result.w != 0.0f ? Vector3(result) / result.w : Vector3(0);
}

// Written out because glm's own asserts on its arguments, and these can come from a script.
Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
  const float zoom = 1.0f / std::tan(verticalDegrees * kDegToRad * 0.5f);
  const float depth = farPlane - nearPlane;
  Matrix4x4 m(0);
  m[0][0] = zoom / aspect;
  m[1][1] = zoom;
  m[2][2] = (farPlane + nearPlane) / depth;
  m[2][3] = 1.0f;
  // With planes 1 and 3, m[2][2] is 2 and this is -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 /
  // 3 = 1.
  m[3][2] = -2.0f * farPlane * nearPlane / depth;
  return m;
}

Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  return glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane);
}

}  // namespace velto
