// Half-lines and planes. Distances are true only when `direction` and `normal` have length 1.
#pragma once

#include <optional>

#include "velto/core/Vector.h"

namespace velto {

struct Ray {
  Vector3 origin{0};
  Vector3 direction = kForward;

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  bool operator==(const Ray&) const = default;
};

// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
  Vector3 normal = kUp;
  float distance = 0;

  static Plane FromNormalAndPoint(const Vector3& normal, const Vector3& point) {
    const Vector3 unit = Normalized(normal);
    return {unit, -Dot(unit, point)};
  }

  // Positive on the side that the normal points to.
  float GetDistanceToPoint(const Vector3& point) const { return Dot(normal, point) + distance; }

  // How far along the ray the plane is; nothing when it is parallel or behind.
  std::optional<float> IntersectRay(const Ray& ray) const {
    const float along = -GetDistanceToPoint(ray.origin) / Dot(ray.direction, normal);
    if (!std::isfinite(along) || along < 0.0f) return std::nullopt;
    return along;
  }

  bool operator==(const Plane&) const = default;
};

}  // namespace velto
