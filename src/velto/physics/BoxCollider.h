#pragma once

#include "velto/physics/Collider.h"

namespace velto {

// A box along its object's axes.
class BoxCollider final : public Collider {
 public:
  static void Describe(Class<BoxCollider>& c);

  ColliderShape GetShape() const override;
  Vector3 GetLocalCenter() const override { return center; }

  Vector3 center;
  Vector3 size = kOne;

 private:
  Bounds MeasureBounds() const override;
};

}  // namespace velto
