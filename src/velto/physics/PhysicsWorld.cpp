/*
 * Mirrors colliders and rigid bodies in a Bullet world, moves the bodies, and finds ray hits,
 * contacts and overlaps. A collider's twin serves queries and acts as scenery, while a body's twin
 * collides through one compound built from its solid colliders. A step has a fixed order: update
 * the collider twins and attach them to their bodies, prepare the bodies, step Bullet, read the
 * poses back, gather contacts. Twins are kept by instance id, which also fixes the order of
 * results.
 */
#include "velto/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "velto/physics/BulletShape.h"
#include "velto/physics/Collider.h"
#include "velto/physics/Rigidbody.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// A collider's twin stops bodies only when it is scenery. A body has one compound of its own.
enum Group { kScenery = 1, kQueryOnly = 2, kBody = 4 };

// The limit for linear and for angular speed alike, applied in Dragged.
constexpr float kFastestSpeed = 1e4f;
constexpr float kFriction = 0.75f;
// A ray is cut down to a collider's bounds and this much more, to keep its precision.
constexpr float kRayLeeway = 0.1f;
// Resting bodies hover about this close to what they rest on.
constexpr float kTouchingDistance = 0.005f;
// A collider that stays this close to where it was on its body has not moved there.
constexpr float kSamePlace = 1e-3f;
// A contact whose normal has more than this along y is above or below, not at the side.
constexpr float kSteepest = 0.7f;

std::unique_ptr<PhysicsWorld> world;

// Valid for the objects of collider twins only; a body's object keeps its BodyTwin in the same
// pointer.
Collider* ColliderOf(const btCollisionObject* object) {
  return static_cast<Collider*>(object->getUserPointer());
}

void AddContact(PhysicsWorld::Contacts& contacts, Collider* a, Collider* b, Vector3 point = {},
                Vector3 normal = {}) {
  // Swapping the pair also flips the normal, so it still points from the second to the first. Ids
  // 9 and 4 with normal (0, 1, 0) are stored as 4 and 9 with (0, -1, 0).
  if (a->GetInstanceId() > b->GetInstanceId()) return AddContact(contacts, b, a, point, -normal);
  // The first contact of a pair stays; further points between the same two colliders change
  // nothing.
  contacts.try_emplace({a->GetInstanceId(), b->GetInstanceId()},
                       PhysicsWorld::Contact{a, b, point, normal});
}

// Collects the colliders that overlap one object.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  explicit OverlapCollector(const btCollisionObject& subject) : subject(subject) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Replaces Bullet's check of groups and masks, so that query-only twins, whose mask is 0, are
    // found too. Bodies are left out: their user pointer is no collider, and their colliders have
    // twins of their own.
    return proxy->m_collisionFilterGroup != kBody;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet may pass the subject on either side.
    Collider* other =
        ColliderOf((a->getCollisionObject() == &subject ? b : a)->getCollisionObject());
    // A positive distance is a gap between the two; exact touching counts as overlap.
    if (point.getDistance() <= 0) found.emplace(other->GetInstanceId(), other);
    return 0;
  }

  const btCollisionObject& subject;
  std::map<int, Collider*> found;
};

bool HearsOverlaps(const SceneObject& object) {
  return object.HasHook(Hook::OverlapBegin) || object.HasHook(Hook::OverlapKeep) ||
         object.HasHook(Hook::OverlapLeave);
}

// Gives 1 for a free axis and 0 for a frozen one, to multiply velocities with. The flags for y and
// z must be the two bits above the one for x: if that were 2, the tests are against 2, 4 and 8,
// and constraints of 4 give (1, 0, 1).
Vector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints freezeX) {
  const auto isFree = [&](int axis) {
    return !(static_cast<int>(constraints) & (static_cast<int>(freezeX) << axis));
  };
  return {isFree(0), isFree(1), isFree(2)};
}

Vector3 Dragged(Vector3 velocity, float drag, float seconds) {
  if (!IsFinite(velocity)) return {};
  // The clamp keeps strong drag from reversing the motion. With steps of 0.02 s, a drag of 2
  // leaves 0.96 of the velocity, and a drag of 60 would leave -0.2 but stops it at 0.
  return ClampMagnitude(velocity * Clamp01(1 - drag * seconds), kFastestSpeed);
}

}  // namespace

// The world points to the members above it, so it must stay last: it is then built after them and
// destroyed before them.
struct PhysicsWorld::Library {
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet reserves both pools up front, so these sizes set how much memory an almost empty
    // world takes.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// The Bullet object of one collider. It holds a plain reference, so it must be removed before the
// collider dies. Group 0 means that it is not in the Bullet world.
class PhysicsWorld::ColliderTwin {
 public:
  ColliderTwin(Collider& collider, btCollisionWorld& world) : collider(collider), world_(world) {
    object.setUserPointer(&collider);
    object.setFriction(kFriction);
  }
  // Bullet keeps a raw pointer to the object, so it has to leave the world before its memory goes.
  ~ColliderTwin() { Join(0); }

  // False when the collider has no shape or is out of reach.
  bool Update() {
    if (const ColliderShape wanted = collider.GetShape(); wanted != described_) {
      // The object leaves the world before its shape changes, since Bullet caches pair data that
      // depends on the shape. The Join further down brings it back.
      Join(0);
      // The description is stored even if no shape comes of it, so a failed one is not tried again
      // until it changes.
      shape = MakeBulletShape(described_ = wanted);
      if (shape) object.setCollisionShape(shape.get());
    }
    const Vector3 center = collider.GetWorldCenter();
    const Quaternion rotation = Normalized(collider.GetTransform().GetRotation());
    if (!shape || !IsWithinReach(center)) return Join(0);
    object.setWorldTransform(ToBullet(center, rotation));
    const Rigidbody* body = collider.GetRigidbody();
    // The colliders of a moving body are query-only because the body's compound does the
    // colliding; as scenery they would push against their own body.
    Join(collider.isTrigger || (body && !body->isKinematic) ? kQueryOnly : kScenery);
    // Bullet's broadphase keeps its own box for the object. Without this, a query right after a
    // move would search the old place.
    world_.updateSingleAabb(&object);
    return true;
  }

  bool IsPresent() const { return group_ != 0; }

  Collider& collider;
  std::shared_ptr<btCollisionShape> shape;
  btCollisionObject object;

 private:
  bool Join(int group) {
    if (group != group_) {
      if (group_ != 0) world_.removeCollisionObject(&object);
      // Bullet fixes group and mask when an object is added, hence the removal first. Scenery
      // collides with bodies, query-only twins with nothing.
      if (group != 0) world_.addCollisionObject(&object, group, group == kScenery ? kBody : 0);
      group_ = group;
    }
    return IsPresent();
  }

  btCollisionWorld& world_;
  ColliderShape described_;
  int group_ = 0;
};

// The Bullet body of one rigid body. Pieces are attached anew for each step, and the compound is
// rebuilt only when they or the mass differ from the last build.
class PhysicsWorld::BodyTwin {
 public:
  // One solid collider of the body, placed in the space of the body's object.
  struct Piece {
    Handle<Collider> collider;
    std::shared_ptr<btCollisionShape> shape;
    btTransform placement;

    // Placements are worked out from world poses in each step, so rounding shifts them a little.
    // The tolerances keep that from rebuilding the body each time.
    bool operator==(const Piece& other) const {
      return shape == other.shape &&
             placement.getOrigin().distance(other.placement.getOrigin()) < kSamePlace &&
             Angle(FromBullet(placement.getRotation()), FromBullet(other.placement.getRotation())) <
                 0.5f;
    }
  };

  BodyTwin(Rigidbody& body, btDynamicsWorld& world) : body(body), world_(world) {}
  ~BodyTwin() { Leave(); }

  void Attach(const ColliderTwin& twin) {
    // Needs the twin's transform of this step, so the twin must have been updated first.
    found_.push_back(
        {&twin.collider, twin.shape, GetPose().inverseTimes(twin.object.getWorldTransform())});
  }

  void BeforeStep(Vector3 gravity, float seconds) {
    // Empties the list for the next step, also when the body leaves right below.
    std::vector<Piece> found = std::exchange(found_, {});
    // Out of the Bullet world, rigid_ is null and AfterStep leaves the body's pose and velocity
    // alone.
    if (body.isKinematic || !IsWithinReach(body.current_.position)) return Leave();
    if (!rigid_ || found != pieces_ || mass_ != body.GetMass()) Rebuild(std::move(found));

    const Vector3 moves = FreeAxes(body.constraints, RigidbodyConstraints::FreezePositionX);
    const Vector3 turns = FreeAxes(body.constraints, RigidbodyConstraints::FreezeRotationX);
    rigid_->setLinearFactor(ToBullet(moves));
    rigid_->setAngularFactor(ToBullet(turns));
    // Set in each step so that a pose changed from outside counts. It also refreshes the world
    // inertia that the angular impulse below is multiplied with.
    rigid_->setCenterOfMassTransform(GetPose() * centerOfMass_);
    // Bullet's own gravity is turned off for the body in Rebuild. At 9.81 and 0.02 s this adds
    // 0.1962 of downward speed per step.
    if (body.useGravity) body.velocity += gravity * seconds;
    // Taken and cleared at once, so an impulse acts in one step only.
    const btVector3 angularImpulse = ToBullet(std::exchange(body.angularImpulse_, {}));
    body.angularVelocity += FromBullet(rigid_->getInvInertiaTensorWorld() * angularImpulse);
    // The factors set above limit the solver's impulses, not the velocity given here, so frozen
    // axes are zeroed by hand.
    rigid_->setLinearVelocity(ToBullet(Dragged(body.velocity * moves, body.drag, seconds)));
    rigid_->setAngularVelocity(
        ToBullet(Dragged(body.angularVelocity * turns, body.angularDrag, seconds)));
  }

  void AfterStep() {
    if (!rigid_) return;
    // Undoes the offset applied before the step: Bullet moves the centre of mass, the body wants
    // its own origin.
    const btTransform pose = rigid_->getWorldTransform() * centerOfMass_.inverse();
    body.velocity = FromBullet(rigid_->getLinearVelocity());
    body.angularVelocity = FromBullet(rigid_->getAngularVelocity());
    body.EndStep({FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())});
  }

  // Notes a contact that pushes the body along `normal`, and gives the collider that it has there.
  Collider* Touch(int piece, Vector3 normal) {
    // A push upwards means that the contact is below. The limit of 0.7 lies near 45 degrees of
    // slope: a normal of (0, 0.8, 0.6) is Below, (0, 0.6, 0.8) is Sides.
    const CollisionFlags side = normal.y > kSteepest    ? CollisionFlags::Below
                                : normal.y < -kSteepest ? CollisionFlags::Above
                                                        : CollisionFlags::Sides;
    body.collisionFlags_ = CollisionFlags(int(body.collisionFlags_) | int(side));
    // An index that names no piece, such as -1, falls back to the first. There is one, because a
    // body without pieces gets a mask of 0 and so no contacts.
    return pieces_[piece >= 0 && piece < std::ssize(pieces_) ? piece : 0].collider.Get();
  }

  Rigidbody& body;

 private:
  btTransform GetPose() const {
    return ToBullet(body.current_.position, Normalized(body.current_.rotation));
  }

  void Rebuild(std::vector<Piece> pieces) {
    // The old Bullet body points to the old compound, so it goes before the compound is replaced.
    Leave();
    pieces_ = std::move(pieces);
    mass_ = body.GetMass();
    // A new btTransform is uninitialised. Without pieces the centre stays at the body's origin.
    centerOfMass_.setIdentity();
    for (const Piece& piece : pieces_) {
      // The plain average of the pieces' origins, whatever their sizes: origins at x = 0 and x = 2
      // give 1.
      centerOfMass_.getOrigin() += piece.placement.getOrigin() / btScalar(pieces_.size());
    }
    compound_.reset(new btCompoundShape());
    for (const Piece& piece : pieces_) {
      // Bullet turns a body about its object's origin, so the pieces are placed relative to the
      // centre of mass.
      compound_->addChildShape(centerOfMass_.inverseTimes(piece.placement), piece.shape.get());
    }
    btVector3 inertia(mass_, mass_, mass_);
    // An empty compound has no extent to measure, so a body without pieces keeps its mass as the
    // inertia about each axis and can still turn.
    if (!pieces_.empty()) compound_->calculateLocalInertia(mass_, inertia);

    rigid_.reset(new btRigidBody(mass_, nullptr, compound_.get(), inertia));
    rigid_->setUserPointer(this);
    rigid_->setFriction(kFriction);
    rigid_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // A sleeping body would not act on the velocities written to it before each step.
    rigid_->setActivationState(DISABLE_DEACTIVATION);
    rigid_->setCenterOfMassTransform(GetPose() * centerOfMass_);
    world_.addRigidBody(rigid_.get(), kBody, pieces_.empty() ? 0 : kScenery | kBody);
  }

  void Leave() {
    if (rigid_) world_.removeRigidBody(rigid_.get());
    rigid_.reset();
  }

  btDynamicsWorld& world_;
  std::vector<Piece> found_;
  std::vector<Piece> pieces_;
  float mass_ = 0;
  btTransform centerOfMass_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> rigid_;
};

PhysicsWorld& PhysicsWorld::Get() {
  if (!world) world = std::make_unique<PhysicsWorld>();
  return *world;
}

void PhysicsWorld::Reset() { world.reset(); }

PhysicsWorld::PhysicsWorld() : library_(new Library) {}

// Defined here, where the nested types are complete. The twins are declared after library_, so
// they are destroyed first and can still leave its world.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  // The twin starts outside the Bullet world and joins it at its first Update.
  colliders_[collider.GetInstanceId()].reset(new ColliderTwin(collider, library_->world));
}

void PhysicsWorld::Remove(Collider& collider) { colliders_.erase(collider.GetInstanceId()); }

void PhysicsWorld::Add(Rigidbody& body) {
  bodies_[body.GetInstanceId()].reset(new BodyTwin(body, library_->world));
}

void PhysicsWorld::Remove(Rigidbody& body) { bodies_.erase(body.GetInstanceId()); }

std::vector<Collider*> PhysicsWorld::GetColliders() const {
  std::vector<Collider*> colliders;
  for (const auto& [id, twin] : colliders_) colliders.push_back(&twin->collider);
  return colliders;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Collider& collider, const Ray& ray,
                                                float maxDistance) {
  const Bounds bounds = collider.GetBounds();
  const std::optional<float> entry = bounds.IntersectRay(ray);
  const auto twin = colliders_.find(collider.GetInstanceId());
  // The cheap test of the bounds comes first, so a collider that the ray misses is not brought up
  // to date.
  if (!entry || *entry > maxDistance || twin == colliders_.end()) return std::nullopt;
  if (!twin->second->Update()) return std::nullopt;

  // The cast covers just the stretch around the bounds. A ray that enters at 500 a box with a
  // diagonal of 3 is cast from 499.9 over a length of 3.2, which spares the digits a cast from the
  // origin would lose.
  const float start = std::max(*entry - kRayLeeway, 0.0f);
  const float length = Magnitude(bounds.GetSize()) + 2 * kRayLeeway;
  const btTransform from = ToBullet(ray.GetPoint(start), {});
  const btTransform to = ToBullet(ray.GetPoint(start + length), {});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionObject& object = twin->second->object;
  btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(),
                                  object.getWorldTransform(), result);
  // The fraction runs along the shortened ray: in that example, 0.5 gives 499.9 + 1.6 = 501.5.
  const float distance = start + result.m_closestHitFraction * length;
  if (!result.hasHit() || distance <= 0 || distance > maxDistance) return std::nullopt;
  return RaycastHit{&collider, ray.GetPoint(distance), FromBullet(result.m_hitNormalWorld),
                    distance};
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius) {
  // A negative radius counts as 0, and a huge one is cut to half the reach of the physics.
  const auto shape = MakeBulletShape(
      {ColliderShape::Form::Sphere, Vector3(Clamp(radius, 0.0f, kPhysicsReach / 2))});
  if (!shape || !IsWithinReach(center)) return {};
  // Twins are updated lazily, so they may still stand where an earlier query or step left them.
  UpdateColliders();
  btCollisionObject sphere;
  sphere.setCollisionShape(shape.get());
  sphere.setWorldTransform(ToBullet(center, {}));
  OverlapCollector collector(sphere);
  library_->world.contactTest(&sphere, collector);
  std::vector<Collider*> found;
  for (const auto& [id, collider] : collector.found) found.push_back(collider);
  return found;
}

void PhysicsWorld::UpdateColliders() {
  for (const auto& [id, twin] : colliders_) twin->Update();
}

PhysicsWorld::Contacts PhysicsWorld::Simulate(float seconds) {
  // Without bodies nothing can move or touch, so even the colliders' update is saved.
  if (bodies_.empty()) return {};
  for (const auto& [id, twin] : bodies_) twin->body.BeginStep();
  for (const auto& [id, twin] : colliders_) {
    const Rigidbody* body = twin->collider.GetRigidbody();
    // Update stands first so that it runs for scenery and triggers too; the other tests only
    // decide whether the collider becomes a piece of its body.
    if (!twin->Update() || !body || twin->collider.isTrigger) continue;
    const auto bodyTwin = bodies_.find(body->GetInstanceId());
    if (bodyTwin != bodies_.end()) bodyTwin->second->Attach(*twin);
  }
  for (const auto& [id, twin] : bodies_) twin->BeforeStep(gravity, seconds);
  // With 0 substeps Bullet takes one step of exactly this length, without saving up time or
  // interpolating.
  library_->world.stepSimulation(seconds, 0);
  for (const auto& [id, twin] : bodies_) twin->AfterStep();
  return GatherContacts();
}

PhysicsWorld::Contacts PhysicsWorld::GatherContacts() {
  const auto touch = [](const btCollisionObject* object, int piece, Vector3 normal) {
    // Tells the two kinds of user pointer apart: rigid bodies hold a BodyTwin, other objects a
    // collider.
    if (!btRigidBody::upcast(object)) return ColliderOf(object);
    return static_cast<BodyTwin*>(object->getUserPointer())->Touch(piece, normal);
  };
  Contacts contacts;
  for (int i = 0; i < library_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *library_->dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouchingDistance) continue;
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);
      // Bullet's normal points from the second body to the first, as Contact wants it. Touch also
      // notes the side of the contact, so it has to run for each point, even when the pair is
      // already known.
      AddContact(contacts, touch(manifold.getBody0(), point.m_index0, normal),
                 touch(manifold.getBody1(), point.m_index1, -normal),
                 FromBullet(point.getPositionWorldOnB()), normal);
    }
  }
  return contacts;
}

PhysicsWorld::Contacts PhysicsWorld::FindOverlaps() {
  const auto listens = [](const auto& entry) {
    const Collider& collider = entry.second->collider;
    const Rigidbody* body = collider.GetRigidbody();
    return HearsOverlaps(collider.GetSceneObject()) ||
           (body && HearsOverlaps(body->GetSceneObject()));
  };
  const auto isTrigger = [](const auto& entry) { return entry.second->collider.isTrigger; };
  // Two cheap ways out before the search: no trigger at all, or no object or body with a hook for
  // overlaps.
  if (std::none_of(colliders_.begin(), colliders_.end(), isTrigger)) return {};
  if (std::none_of(colliders_.begin(), colliders_.end(), listens)) return {};

  UpdateColliders();
  Contacts overlaps;
  for (const auto& [id, twin] : colliders_) {
    if (!twin->collider.isTrigger || !twin->IsPresent()) continue;
    OverlapCollector collector(twin->object);
    library_->world.contactTest(&twin->object, collector);
    for (const auto& [otherId, other] : collector.found) {
      // Colliders on one object do not overlap each other, so a trigger may surround a solid
      // collider there.
      if (&other->GetSceneObject() == &twin->collider.GetSceneObject()) continue;
      // Two triggers find each other twice; the ordered key makes one entry of it.
      AddContact(overlaps, &twin->collider, other);
    }
  }
  return overlaps;
}

void PhysicsWorld::ShowBetweenSteps(float seconds) {
  for (const auto& [id, twin] : bodies_) twin->body.ShowBetweenSteps(seconds);
}

}  // namespace velto
