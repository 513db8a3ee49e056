/*
 * Registers the sphere's fields and measures its shape and bounds in world space.
 */
#include "velto/physics/SphereCollider.h"

#include <algorithm>

#include "velto/scene/SceneObject.h"

namespace velto {

void SphereCollider::Describe(Class<SphereCollider>& c) {
  c.Base<Collider>()
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::GetShape() const {
  const Vector3 scale = GetUnsignedScale();
  // A radius of -0.5 under scales of 1, 3 and 2 gives 0.5 * 3 = 1.5.
  const float worldRadius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  return {ColliderShape::Form::Sphere, Vector3(worldRadius)};
}

Bounds SphereCollider::MeasureBounds() const { return {GetWorldCenter(), GetShape().extents}; }

}  // namespace velto
