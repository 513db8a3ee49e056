#pragma once

#include "velto/core/Matrix4x4.h"

namespace velto {

// Whether the matrix turns clockwise triangles into anticlockwise ones.
inline bool IsMirroring(const Matrix4x4& m) {
  return Dot(Vector3(m[0]), Cross(Vector3(m[1]), Vector3(m[2]))) < 0;
}

}  // namespace velto
