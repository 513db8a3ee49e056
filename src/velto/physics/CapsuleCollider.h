#pragma once

#include "velto/physics/Collider.h"

namespace velto {

// A cylinder with round ends. Its height includes them.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Class<CapsuleCollider>& c);

  ColliderShape GetShape() const override;
  Vector3 GetLocalCenter() const override { return center; }

  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // the axis along which it stands: 0 is x, 1 is y, 2 is z

 private:
  Bounds MeasureBounds() const override;
};

}  // namespace velto
