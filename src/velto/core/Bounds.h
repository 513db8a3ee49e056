// Bounding volumes: a box along the axes, and a sphere. Their surfaces count as inside.
#pragma once

#include <optional>

#include "velto/core/Matrix4x4.h"
#include "velto/core/Ray.h"
#include "velto/core/Vector.h"

namespace velto {

struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};  // Half the size.

  static Bounds FromCenterSize(const Vector3& center, const Vector3& size) {
    return {center, size * 0.5f};
  }
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return FromCenterSize((min + max) * 0.5f, max - min);
  }

  Vector3 GetMin() const { return center - extents; }
  Vector3 GetMax() const { return center + extents; }
  Vector3 GetSize() const { return extents * 2.0f; }

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(const Vector3& point) const;

  // How far along the ray the box begins; 0 for a ray that starts inside.
  std::optional<float> IntersectRay(const Ray& ray) const;

  // Grows the box just enough to hold the argument too.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);

  // The smallest box that holds this one after the transformation.
  Bounds Transformed(const Matrix4x4& matrix) const;

  bool operator==(const Bounds&) const = default;
};

struct BoundingSphere {
  Vector3 position{0};
  float radius = 0;

  bool operator==(const BoundingSphere&) const = default;
};

}  // namespace velto
