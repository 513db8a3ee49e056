// The built-in meshes.
#pragma once

#include "velto/graphics/Mesh.h"

namespace velto {

class SceneObject;

// Each is one unit across, around its origin; the capsule and the cylinder are two high, and the
// plane, which faces up, is ten wide. The quad faces -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
VELTO_ENUM(PrimitiveType, Sphere, Capsule, Cylinder, Cube, Plane, Quad);

Ref<Mesh> MakePrimitiveMesh(PrimitiveType type);
// Shared by all who ask.
Mesh& GetPrimitiveMesh(PrimitiveType type);

// A new scene object that draws the mesh with the default material.
SceneObject& CreatePrimitive(PrimitiveType type);

// The two functions above, for scripts.
class Primitives {
 public:
  static void Describe(Class<Primitives>& c);
};

}  // namespace velto
