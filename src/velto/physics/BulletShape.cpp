/*
 * Turns a ColliderShape into a Bullet collision shape, or null if it cannot be used.
 * MakeBulletShape checks the extents first, then picks a builder by form. For boxes, spheres and
 * capsules the extents are half sizes; for hulls and triangles they are the scale applied to each
 * mesh position.
 */
#include "velto/physics/BulletShape.h"

#include <algorithm>
#include <glm/common.hpp>

#include "velto/graphics/Mesh.h"

namespace velto {
namespace {

constexpr float kThinnest = 1e-3f;
// Edges are rounded by this much, which keeps contacts cheap.
constexpr float kMargin = 0.001f;

using ShapePointer = std::shared_ptr<btCollisionShape>;

ShapePointer MakeCapsule(const ColliderShape& shape, Vector3 extents) {
  const float radius = extents[(shape.axis + 1) % 3];
  // Bullet wants the distance between the centres of the caps, while the extent includes them:
  // half height 1 and radius 0.5 give 2 * (1 - 0.5) = 1.
  const float between = 2 * (extents[shape.axis] - radius);
  if (shape.axis == 0) return ShapePointer(new btCapsuleShapeX(radius, between));
  if (shape.axis == 1) return ShapePointer(new btCapsuleShape(radius, between));
  return ShapePointer(new btCapsuleShapeZ(radius, between));
}

ShapePointer MakeHull(const std::vector<Vector3>& positions, Vector3 scale) {
  const std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape());
  hull->setMargin(kMargin);
  // Passing false skips the box update for each point; the single recalculation below must follow
  // the loop.
  for (Vector3 position : positions) hull->addPoint(ToBullet(position * scale), false);
  hull->recalcLocalAabb();
  return hull;
}

ShapePointer MakeTriangles(const MeshData& data, Vector3 scale) {
  if (data.indices.size() < 3) return nullptr;
  const std::shared_ptr<btTriangleMesh> triangles(new btTriangleMesh());
  const auto corner = [&](std::size_t i) {
    return ToBullet(data.positions[data.indices[i]] * scale);
  };
  // One or two indices left over at the end form no triangle and are dropped.
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // The shape only points at its triangles, so its deleter keeps them.
  return ShapePointer(new btBvhTriangleMeshShape(triangles.get(), false),
                      [triangles](btCollisionShape* shape) { delete shape; });
}

ShapePointer MakeMeshShape(const ColliderShape& shape) {
  const MeshData& data = shape.mesh->GetData();
  // Scaled positions are tested one by one, because a modest scale can still carry a distant
  // vertex out of reach.
  const auto isUsable = [&](Vector3 position) { return IsWithinReach(position * shape.extents); };
  if (data.positions.empty() || !shape.mesh->IsValid()) return nullptr;
  if (!std::all_of(data.positions.begin(), data.positions.end(), isUsable)) return nullptr;
  return shape.form == ColliderShape::Form::Hull ? MakeHull(data.positions, shape.extents)
                                                 : MakeTriangles(data, shape.extents);
}

}  // namespace

ShapePointer MakeBulletShape(const ColliderShape& shape) {
  // This must come before the clamp below; extents that are not a number fail the comparison and
  // give null too.
  if (!IsWithinReach(shape.extents)) return nullptr;
  // Gives flat primitives some thickness. Mesh forms read the unclamped extents instead, as a
  // clamp would turn a mirroring scale positive.
  const Vector3 extents = glm::max(shape.extents, kThinnest);
  switch (shape.form) {
    case ColliderShape::Form::Box: {
      const ShapePointer box(new btBoxShape(ToBullet(extents)));
      box->setMargin(kMargin);
      return box;
    }
    case ColliderShape::Form::Sphere:
      return ShapePointer(new btSphereShape(extents.x));
    case ColliderShape::Form::Capsule:
      return MakeCapsule(shape, extents);
    case ColliderShape::Form::Hull:
    case ColliderShape::Form::Triangles:
      return MakeMeshShape(shape);
    default:
      return nullptr;
  }
}

}  // namespace velto
