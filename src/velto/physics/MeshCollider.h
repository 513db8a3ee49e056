#pragma once

#include "velto/physics/Collider.h"

namespace velto {

// A mesh's triangles or, when convex or on a moving rigid body, the hull round them.
class MeshCollider final : public Collider {
 public:
  static void Describe(Class<MeshCollider>& c);

  ColliderShape GetShape() const override;

  Ref<Mesh> sharedMesh;
  bool convex = false;

 private:
  Bounds MeasureBounds() const override;
};

}  // namespace velto
