#pragma once

#include <optional>

#include "velto/core/Bounds.h"
#include "velto/physics/ColliderShape.h"
#include "velto/physics/RaycastHit.h"
#include "velto/scene/Component.h"

namespace velto {

class Rigidbody;

// A shape that stops rays and rigid bodies or, as a trigger, reports what overlaps it. Its bounds
// and ray tests follow the transform at once. One that is not active and enabled stops nothing.
class Collider : public Behaviour {
 public:
  static void Describe(Class<Collider>& c);

  // The box round it in the world; an empty one at the object's position while it is switched off.
  Bounds GetBounds() const;
  // Whether it is switched on and the point lies in its bounds.
  bool BoundsContain(Vector3 point) const;

  // A ray that starts inside does not hit.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

  // The nearest rigid body on this object or above it.
  Rigidbody* GetRigidbody() const;

  virtual ColliderShape GetShape() const = 0;
  virtual Vector3 GetLocalCenter() const { return {}; }
  Vector3 GetWorldCenter() const;

  void OnEnabled() override;
  void OnDisabled() override;

  bool isTrigger = false;

 protected:
  virtual Bounds MeasureBounds() const = 0;
  Vector3 GetUnsignedScale() const;
};

}  // namespace velto
