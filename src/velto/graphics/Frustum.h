#pragma once

#include <array>
#include <cmath>

#include "velto/core/Bounds.h"

namespace velto {

// The part of the world that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& worldToClip) {
    const auto row = [&](int i) {
      return Vector4(worldToClip[0][i], worldToClip[1][i], worldToClip[2][i], worldToClip[3][i]);
    };
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = row(3) + row(axis);
      planes_[2 * axis + 1] = row(3) - row(axis);
    }
  }

  // May also be true for a box just beyond an edge.
  bool Touches(const Bounds& box) const {
    for (const Vector4& plane : planes_) {
      const Vector3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
      if (Dot(Vector3(plane), box.center) + Dot(reach, box.extents) + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vector4, 6> planes_;  // facing inwards
};

}  // namespace velto
