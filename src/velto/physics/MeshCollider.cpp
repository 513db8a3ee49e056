/*
 * Describes a mesh to the physics world as a scaled shape, and measures its bounds in world space.
 */
#include "velto/physics/MeshCollider.h"

#include "velto/graphics/Mesh.h"
#include "velto/physics/Rigidbody.h"
#include "velto/scene/SceneObject.h"

namespace velto {

void MeshCollider::Describe(Class<MeshCollider>& c) {
  c.Base<Collider>()
      .Field("sharedMesh", &MeshCollider::sharedMesh)
      .Field("convex", &MeshCollider::convex);
}

ColliderShape MeshCollider::GetShape() const {
  if (!sharedMesh) return {};
  const Rigidbody* body = GetRigidbody();
  // A trigger or the collider of a body that is not kinematic gets the hull even when convex is
  // false. Static scenery and kinematic bodies keep the exact triangles.
  const bool isHull = convex || isTrigger || (body && !body->isKinematic);
  return {.form = isHull ? ColliderShape::Form::Hull : ColliderShape::Form::Triangles,
          .extents = GetTransform().GetWorldScale(),
          .mesh = sharedMesh.Get(),
          .meshVersion = sharedMesh->GetVersion()};
}

Bounds MeshCollider::MeasureBounds() const {
  const Bounds local = sharedMesh ? sharedMesh->GetBounds() : Bounds();
  return local.Transformed(GetTransform().GetLocalToWorld());
}

}  // namespace velto
