/*
 * Hands the physics types to the class list in groups: queries and contacts, 3D colliders, rigid
 * bodies, and 2D types. Collider stands ahead of MeshCollider, which names it as its base in
 * Describe.
 */
#include "velto/physics/PhysicsClasses.h"

#include "velto/core/ClassList.h"
#include "velto/physics/BoxCollider.h"
#include "velto/physics/CapsuleCollider.h"
#include "velto/physics/Collider2D.h"
#include "velto/physics/MeshCollider.h"
#include "velto/physics/Physics2D.h"
#include "velto/physics/Rigidbody.h"
#include "velto/physics/SphereCollider.h"

namespace velto {

void AddPhysicsClasses(ClassList& list) {
  list.Script<Physics, RaycastHit, Collision, CollisionFlags>()
      .Script<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>()
      .Script<Rigidbody, RigidbodyConstraints, RigidbodyInterpolation, ForceMode>()
      .Script<Physics2D, RaycastHit2D, Collider2D, CircleCollider2D, BoxCollider2D,
              PolygonCollider2D>();
}

}  // namespace velto
