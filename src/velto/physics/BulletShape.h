#pragma once

// For this folder's .cpp files only: it includes the physics library.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "velto/core/Quaternion.h"
#include "velto/physics/ColliderShape.h"

namespace velto {

// Nothing further out or larger than this takes part; the library's arithmetic would overflow.
inline constexpr float kPhysicsReach = 1e5f;

inline bool IsWithinReach(Vector3 v) { return Magnitude(v) <= kPhysicsReach; }

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vector3 position, Quaternion q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Null for a shape that is empty or out of reach.
std::shared_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace velto
