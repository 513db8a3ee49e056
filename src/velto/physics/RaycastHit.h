#pragma once

#include "velto/core/Class.h"

namespace velto {

class Collider;
class Collider2D;

// Where a ray met a collider.
struct RaycastHit {
  static void Describe(Class<RaycastHit>& c);

  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

struct RaycastHit2D {
  static void Describe(Class<RaycastHit2D>& c);

  Handle<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
};

// Two solid colliders have begun to touch, as one of them sees it.
struct Collision {
  static void Describe(Class<Collision>& c);

  Handle<Collider> collider;  // the other one
  Vector3 point;
  Vector3 normal;  // away from the other one
};

}  // namespace velto
