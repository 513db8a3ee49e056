/*
 * Turns forces and torques into changes of velocity, and carries a body's pose between the physics
 * steps and its transform. BeginStep settles where the body starts a step, EndStep takes in the
 * pose it ended with, and ShowBetweenSteps moves only the transform. The pose last written is kept
 * in shown_, so that a move by anyone else can be told apart and wins.
 */
#include "velto/physics/Rigidbody.h"

#include "velto/physics/PhysicsWorld.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

constexpr float kLightestMass = 1e-6f;
constexpr float kHeaviestMass = 1e9f;

}  // namespace

void Rigidbody::Describe(Class<Rigidbody>& c) {
  using Mode = std::optional<ForceMode>;
  c.Base<Component>()
      .Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass, Stored | Script)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("interpolation", &Rigidbody::interpolation)
      .Field("velocity", &Rigidbody::velocity, Script)
      .Field("angularVelocity", &Rigidbody::angularVelocity, Script)
      .Doc("In radians per second.")
      .Property("collisionFlags", &Rigidbody::GetCollisionFlags)
      .Doc("On which sides it touched something in the last physics step.")
      .Method("AddForce(force, mode)",
              [](Rigidbody& self, Vector3 force, Mode mode) {
                self.AddForce(force, mode.value_or(ForceMode::Force));
              })
      .Method("AddTorque(torque, mode)", [](Rigidbody& self, Vector3 torque, Mode mode) {
        self.AddTorque(torque, mode.value_or(ForceMode::Force));
      });
}

void Rigidbody::SetMass(float mass) {
  // The lower limit keeps mass_ above zero, since AddForce and AddTorque divide by it; a NaN fails
  // both comparisons.
  Require(mass >= kLightestMass && mass <= kHeaviestMass, "a mass must be from {0} to {1}",
          kLightestMass, kHeaviestMass);
  mass_ = mass;
}

Vector3 Rigidbody::ToImpulse(Vector3 amount, ForceMode mode) const {
  if (isKinematic) return {};
  // With a step of 0.02 s and a mass of 2, a Force of 10 gives 0.2 and an Acceleration of 10 gives
  // 0.2 * 2 = 0.4. AddForce divides by the mass, so velocity gains 0.1 or 0.2.
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) amount *= Time::GetPhysicsStep();
  if (mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration) amount *= mass_;
  return amount;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  velocity += ToImpulse(force, mode) / mass_;
}

// Only a true torque or impulse depends on how the mass is spread, which the world knows.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
    angularImpulse_ += ToImpulse(torque, mode);
  } else {
    angularVelocity += ToImpulse(torque, mode) / mass_;
  }
}

void Rigidbody::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisabled() { PhysicsWorld::Get().Remove(*this); }

bool Rigidbody::WasMovedFromOutside() const {
  return !shown_ || shown_->position != GetTransform().GetPosition() ||
         shown_->rotation != GetTransform().GetRotation();
}

void Rigidbody::BeginStep() {
  if (WasMovedFromOutside()) {
    // EndStep turns current_ into previous_, so blending after an outside move starts from the new
    // place.
    current_ = {GetTransform().GetPosition(), GetTransform().GetRotation()};
  } else if (interpolation != RigidbodyInterpolation::None) {
    Show(current_);
  }
  collisionFlags_ = CollisionFlags::None;
}

void Rigidbody::EndStep(const Pose& pose) {
  previous_ = std::exchange(current_, pose);
  Show(pose);
}

void Rigidbody::Show(const Pose& pose) {
  Transform& transform = GetTransform();
  transform.SetPosition(pose.position);
  transform.SetRotation(pose.rotation);
  // Read back instead of copied from the pose, since rounding on the way through the transform
  // would look like an outside move to the exact comparison in WasMovedFromOutside.
  shown_ = {transform.GetPosition(), transform.GetRotation()};
}

void Rigidbody::ShowBetweenSteps(float seconds) {
  if (interpolation == RigidbodyInterpolation::None || isKinematic || WasMovedFromOutside()) return;
  if (interpolation == RigidbodyInterpolation::Interpolate) {
    // At 0.005 s into a step of 0.02 s, t is 0.25, a quarter of the way from the previous pose to
    // the current one.
    const float t = seconds / Time::GetPhysicsStep();
    return Show({Lerp(previous_.position, current_.position, t),
                 Slerp(previous_.rotation, current_.rotation, t)});
  }
  // The vector is both axis and speed: a length of 2 over 0.01 s is 0.02 radians, about 1.15
  // degrees.
  const float degrees = Magnitude(angularVelocity) * seconds * kRadToDeg;
  Show({current_.position + velocity * seconds,
        AngleAxis(degrees, angularVelocity) * current_.rotation});
}

}  // namespace velto
