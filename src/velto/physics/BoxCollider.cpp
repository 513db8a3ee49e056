/*
 * Describes an axis-aligned local box to the physics as world-scaled half extents, and measures
 * its world bounds.
 */
#include "velto/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "velto/scene/SceneObject.h"

namespace velto {

void BoxCollider::Describe(Class<BoxCollider>& c) {
  c.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::GetShape() const {
  // The absolute size keeps the half extents from going negative.
  return {ColliderShape::Form::Box, glm::abs(size) * GetUnsignedScale() * 0.5f};
}

Bounds BoxCollider::MeasureBounds() const {
  return Bounds::FromCenterSize(center, glm::abs(size))
      .Transformed(GetTransform().GetLocalToWorld());
}

}  // namespace velto
