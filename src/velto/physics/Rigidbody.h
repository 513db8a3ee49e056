#pragma once

#include "velto/scene/Component.h"

namespace velto {

enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};
VELTO_FLAGS(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ,
            FreezePosition, FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezeRotation,
            FreezeAll);

// How a body is shown between two physics steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
VELTO_ENUM(RigidbodyInterpolation, None, Interpolate, Extrapolate);

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
VELTO_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration);

// On which sides a body touched something in the last physics step.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
VELTO_FLAGS(CollisionFlags, None, Sides, Above, Below);

// Lets the physics steps move its object, with the solid colliders on it and below it. Moving the
// transform puts the body there. A kinematic one moves only that way.
class Rigidbody final : public Component {
 public:
  static void Describe(Class<Rigidbody>& c);

  float GetMass() const { return mass_; }
  void SetMass(float mass);

  // Forces and accelerations last for one physics step.
  void AddForce(Vector3 force, ForceMode mode);
  void AddTorque(Vector3 torque, ForceMode mode);

  CollisionFlags GetCollisionFlags() const { return collisionFlags_; }

  // Shows the body so many seconds after its last physics step.
  void ShowBetweenSteps(float seconds);

  void OnEnabled() override;
  void OnDisabled() override;

  Vector3 velocity;
  Vector3 angularVelocity;  // radians per second
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

 private:
  friend class PhysicsWorld;

  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };

  Vector3 ToImpulse(Vector3 amount, ForceMode mode) const;
  // Puts the transform back at the simulated pose, unless something else has moved it since.
  void BeginStep();
  void EndStep(const Pose& pose);
  void Show(const Pose& pose);
  bool WasMovedFromOutside() const;

  float mass_ = 1;
  Vector3 angularImpulse_;
  CollisionFlags collisionFlags_ = CollisionFlags::None;
  Pose previous_;
  Pose current_;
  std::optional<Pose> shown_;
};

}  // namespace velto
