#pragma once

#include <cstdint>

#include "velto/core/Handle.h"
#include "velto/core/Vector.h"

namespace velto {

class Mesh;

// A collider's geometry in world units, around its centre and along its object's axes.
struct ColliderShape {
  enum class Form { None, Box, Sphere, Capsule, Hull, Triangles };

  Form form = Form::None;
  Vector3 extents;  // half the size of the box round it; for a mesh, the scale of its vertices
  int axis = 0;     // of a capsule
  Handle<Mesh> mesh;
  std::uint32_t meshVersion = 0;

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace velto
