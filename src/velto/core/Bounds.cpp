/*
 * Answers box queries by first turning center and extents into two corners, and makes grown or
 * transformed boxes by working out a new center and new extents.
 */
#include "velto/core/Bounds.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace velto {
namespace {

bool AllAtMost(const Vector3& a, const Vector3& b) {
  return a.x <= b.x && a.y <= b.y && a.z <= b.z;
}

}  // namespace

bool Bounds::Contains(const Vector3& point) const {
  return AllAtMost(GetMin(), point) && AllAtMost(point, GetMax());
}

bool Bounds::Intersects(const Bounds& other) const {
  return AllAtMost(GetMin(), other.GetMax()) && AllAtMost(other.GetMin(), GetMax());
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  return glm::min(glm::max(point, GetMin()), GetMax());
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  const Vector3 low = GetMin() - ray.origin;
  const Vector3 high = GetMax() - ray.origin;
  if (!IsFinite(low) || !IsFinite(high) || !IsFinite(ray.direction)) return std::nullopt;

  // Starting at 0 makes a ray from inside give 0 and rules out a box behind the origin, whose
  // leave is negative.
  float enter = 0.0f;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    // Dividing by a zero speed would give NaN for an origin on a face.
    if (speed == 0.0f) {
      if (low[axis] > 0.0f || high[axis] < 0.0f) return std::nullopt;
      continue;
    }
    // Results count in multiples of the direction: faces at x = 2 and 6, met from 0 at speed 2,
    // give 1 and 3.
    enter = std::max(enter, (speed > 0.0f ? low : high)[axis] / speed);
    leave = std::min(leave, (speed > 0.0f ? high : low)[axis] / speed);
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

void Bounds::Encapsulate(const Vector3& point) { Encapsulate(Bounds{point}); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  Vector3 reach(0);
  // A quarter turn about z makes extents (1, 2, 3) into (2, 1, 3).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis]) * extents[axis]);
  return {MultiplyPoint3x4(matrix, center), reach};
}

}  // namespace velto
