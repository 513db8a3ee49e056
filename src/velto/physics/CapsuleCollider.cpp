/*
 * Reduces a capsule to a world radius and a half height along one axis, from which its bounds are
 * then derived.
 */
#include "velto/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "velto/scene/SceneObject.h"

namespace velto {

void CapsuleCollider::Describe(Class<CapsuleCollider>& c) {
  c.Base<Collider>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction)
      .Doc("The axis along which it stands: 0 is x, 1 is y, 2 is z.");
}

ColliderShape CapsuleCollider::GetShape() const {
  const int axis = Clamp(direction, 0, 2);
  const Vector3 scale = GetUnsignedScale();
  // Round ends cannot stretch unevenly, so the larger of the two cross scales counts.
  const float worldRadius =
      std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  Vector3 extents(worldRadius);
  // Never less than the radius: height 0.5 with radius 0.5 becomes a sphere.
  extents[axis] = std::max(std::abs(height) * scale[axis] * 0.5f, worldRadius);
  return {ColliderShape::Form::Capsule, extents, axis};
}

Bounds CapsuleCollider::MeasureBounds() const {
  const ColliderShape shape = GetShape();
  const float worldRadius = shape.extents[(shape.axis + 1) % 3];
  Vector3 toEnd;
  toEnd[shape.axis] = shape.extents[shape.axis] - worldRadius;
  // The box round the centres of both end spheres, grown by the radius on all sides.
  return {GetWorldCenter(), glm::abs(GetTransform().TransformDirection(toEnd)) + worldRadius};
}

}  // namespace velto
