#pragma once

#include "velto/physics/Collider.h"

namespace velto {

// A sphere, which grows with the largest of its object's scales.
class SphereCollider final : public Collider {
 public:
  static void Describe(Class<SphereCollider>& c);

  ColliderShape GetShape() const override;
  Vector3 GetLocalCenter() const override { return center; }

  Vector3 center;
  float radius = 0.5f;

 private:
  Bounds MeasureBounds() const override;
};

}  // namespace velto
