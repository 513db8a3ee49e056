/*
 * Drives the physics world and turns its results into hook calls on components. A physics step
 * simulates, then compares the touching and overlapping pairs with those of the step before to
 * tell what is new, kept or gone. Before the frame hooks, bodies are shown between steps and mouse
 * presses are reported. The pairs and the pressed collider live on between calls for these
 * comparisons.
 */
#include "velto/physics/PhysicsModule.h"

#include "velto/device/Input.h"
#include "velto/graphics/Camera.h"
#include "velto/physics/Collider.h"
#include "velto/physics/Physics.h"
#include "velto/physics/Rigidbody.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

// Tells the collider's object, and that of its rigid body if that is another one.
template <class F>
void Tell(const Handle<Collider>& collider, const Handle<Collider>& other, Hook hook, F f) {
  if (!collider) return;
  SceneObject& own = collider->GetSceneObject();
  const Component* body = collider->GetRigidbody();
  const auto call = [&](Component& component) {
    // Tested anew for each component, because a hook called just before may have destroyed the
    // other collider, which f may dereference.
    if (other) f(component);
  };
  own.Notify(hook, call);
  if (body && &body->GetSceneObject() != &own) body->GetSceneObject().Notify(hook, call);
}

void TellBoth(const PhysicsWorld::Contact& pair, Hook hook, void (Component::*call)(Collider&)) {
  Tell(pair.first, pair.second, hook, [&](Component& c) { (c.*call)(*pair.second); });
  Tell(pair.second, pair.first, hook, [&](Component& c) { (c.*call)(*pair.first); });
}

// Of the cameras that show something under the pointer, the one that is drawn last decides.
Collider* FindUnderPointer() {
  const Vector2 pointer = Input::GetMousePosition();
  const Camera* topmost = nullptr;
  Collider* found = nullptr;
  for (const Camera* camera : Camera::GetAll()) {
    if (camera->GetTargetTexture() || !camera->GetPixelRect().Contains(pointer)) continue;
    // Among equal depths the later camera wins. As topmost is set only after a hit, a camera that
    // shows nothing here does not cover the ones beneath it.
    if (topmost && camera->GetDepth() < topmost->GetDepth()) continue;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(pointer), camera->GetFarClipPlane(),
                         camera->GetCullingMask() & Physics::kDefaultLayers);
    if (!hit) continue;
    topmost = camera;
    found = hit->collider.Get();
  }
  return found;
}

}  // namespace

// The world is shared and static, so without this its twins and gravity would outlive the module.
PhysicsModule::~PhysicsModule() { PhysicsWorld::Reset(); }

void PhysicsModule::SimulatePhysics() {
  ReportCollisions(PhysicsWorld::Get().Simulate(Time::GetPhysicsStep()));
  // Searched after the collision hooks have run, so the overlaps reflect what those hooks moved or
  // removed.
  ReportOverlaps(PhysicsWorld::Get().FindOverlaps());
}

void PhysicsModule::BeforeFrameHooks() {
  PhysicsWorld::Get().ShowBetweenSteps(
      static_cast<float>(Time::GetPreciseTime() - Time::GetPreciseFixedTime()));
  ReportPresses();
}

void PhysicsModule::ReportCollisions(PhysicsWorld::Contacts touching) {
  const PhysicsWorld::Contacts before = std::exchange(touching_, std::move(touching));
  for (const auto& entry : touching_) {
    // A pair that stays in touch is not reported again until it has parted for at least one step.
    if (before.contains(entry.first)) continue;
    const PhysicsWorld::Contact& pair = entry.second;
    Tell(pair.first, pair.second, Hook::CollisionBegin,
         [&](Component& c) { c.OnCollisionBegin({pair.second, pair.point, pair.normal}); });
    // The normal is flipped so that each side gets one that points towards itself.
    Tell(pair.second, pair.first, Hook::CollisionBegin,
         [&](Component& c) { c.OnCollisionBegin({pair.first, pair.point, -pair.normal}); });
  }
}

void PhysicsModule::ReportOverlaps(PhysicsWorld::Contacts overlapping) {
  const PhysicsWorld::Contacts before = std::exchange(overlapping_, std::move(overlapping));
  // Leaving comes before the rest. With pairs A and B before and B and C now, A leaves, then B is
  // kept and C begins.
  for (const auto& [key, pair] : before) {
    if (!overlapping_.contains(key)) TellBoth(pair, Hook::OverlapLeave, &Component::OnOverlapLeave);
  }
  for (const auto& [key, pair] : overlapping_) {
    if (before.contains(key)) {
      TellBoth(pair, Hook::OverlapKeep, &Component::OnOverlapKeep);
    } else {
      TellBoth(pair, Hook::OverlapBegin, &Component::OnOverlapBegin);
    }
  }
}

void PhysicsModule::ReportPresses() {
  if (Input::GetMouseButtonDown(0)) {
    // The pressed collider is remembered, so the release goes to it even if the pointer has moved
    // off. Down is handled before up, so a click within one frame gives both calls.
    pressed_ = FindUnderPointer();
    Tell(pressed_, pressed_, Hook::PressDown, [](Component& c) { c.OnPressDown(); });
  }
  if (Input::GetMouseButtonUp(0)) {
    Tell(pressed_, pressed_, Hook::PressUp, [](Component& c) { c.OnPressUp(); });
    pressed_ = nullptr;
  }
}

}  // namespace velto
