#pragma once

#include "velto/physics/PhysicsWorld.h"
#include "velto/scene/Module.h"

namespace velto {

// Steps the physics world, and calls the hooks for collisions, overlaps and presses on colliders.
class PhysicsModule final : public Module {
 public:
  ~PhysicsModule() override;

  void SimulatePhysics() override;
  void BeforeFrameHooks() override;

 private:
  void ReportCollisions(PhysicsWorld::Contacts touching);
  void ReportOverlaps(PhysicsWorld::Contacts overlapping);
  void ReportPresses();

  PhysicsWorld::Contacts touching_;
  PhysicsWorld::Contacts overlapping_;
  Handle<Collider> pressed_;
};

}  // namespace velto
