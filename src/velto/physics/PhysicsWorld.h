#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "velto/core/Ray.h"
#include "velto/physics/RaycastHit.h"

namespace velto {

class Rigidbody;

// The colliders and rigid bodies that are switched on, and their twins in the physics library. A
// twin is brought up to date only when a ray or a step needs it, so colliders that merely mark an
// area cost nothing. Nothing here calls a hook.
class PhysicsWorld {
 public:
  // Pairs of colliders by their instance ids, the lower first, so that events have a fixed order.
  using PairKey = std::pair<int, int>;
  struct Contact {
    Handle<Collider> first;
    Handle<Collider> second;
    Vector3 point;
    Vector3 normal;  // from the second towards the first
  };
  using Contacts = std::map<PairKey, Contact>;

  static PhysicsWorld& Get();
  // Forgets everything, gravity included.
  static void Reset();

  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  // Oldest first.
  std::vector<Collider*> GetColliders() const;

  // The ray's direction has length 1.
  std::optional<RaycastHit> Raycast(Collider& collider, const Ray& ray, float maxDistance);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius);

  // Moves the rigid bodies, and gives the solid colliders that touch afterwards.
  Contacts Simulate(float seconds);
  // The triggers and what overlaps them.
  Contacts FindOverlaps();
  void ShowBetweenSteps(float seconds);

  Vector3 gravity{0, -9.81f, 0};

 private:
  struct Library;
  class ColliderTwin;
  class BodyTwin;

  void UpdateColliders();
  Contacts GatherContacts();

  std::unique_ptr<Library> library_;
  std::map<int, std::unique_ptr<ColliderTwin>> colliders_;
  std::map<int, std::unique_ptr<BodyTwin>> bodies_;
};

}  // namespace velto
