/*
 * Holds what the 3D colliders share: registration with the physics world while enabled, and
 * queries that answer only when active. Derived classes supply the shape, the local centre and the
 * measured bounds.
 */
#include "velto/physics/Collider.h"

#include <glm/common.hpp>

#include "velto/physics/PhysicsWorld.h"
#include "velto/physics/Rigidbody.h"
#include "velto/scene/SceneObject.h"

namespace velto {

void Collider::Describe(Class<Collider>& c) {
  c.Base<Behaviour>()
      .Field("isTrigger", &Collider::isTrigger)
      .Property("bounds", &Collider::GetBounds)
      .Property("attachedRigidbody", &Collider::GetRigidbody)
      .Method("Raycast(ray, maxDistance)", &Collider::Raycast)
      .Doc("Where the ray meets this collider, or nil.");
}

Bounds Collider::GetBounds() const {
  return IsActiveAndEnabled() ? MeasureBounds() : Bounds{.center = GetTransform().GetPosition()};
}

bool Collider::BoundsContain(Vector3 point) const {
  return IsActiveAndEnabled() && MeasureBounds().Contains(point);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsActiveAndEnabled()) return std::nullopt;
  // With a unit direction, maxDistance counts world units: direction (0, 0, 2) and limit 5 reach 5
  // units, not 10.
  return PhysicsWorld::Get().Raycast(*this, {ray.origin, Normalized(ray.direction)}, maxDistance);
}

Rigidbody* Collider::GetRigidbody() const {
  // Searched on each call, so a change of parent needs no update here.
  return GetSceneObject().GetComponentInParent<Rigidbody>();
}

Vector3 Collider::GetWorldCenter() const { return GetTransform().TransformPoint(GetLocalCenter()); }

// Mirroring scales are negative, and extents built from them must not be.
Vector3 Collider::GetUnsignedScale() const { return glm::abs(GetTransform().GetWorldScale()); }

void Collider::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Get().Remove(*this); }

}  // namespace velto
