#pragma once

#include "velto/physics/Physics.h"

namespace velto {

// Queries over every 2D collider that is switched on.
class Physics2D {
 public:
  static void Describe(Class<Physics2D>& c);

  // In the order of their enabling.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                  int layerMask = Physics::kDefaultLayers);
  static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                             float maxDistance = Physics::kEndless,
                                             int layerMask = Physics::kDefaultLayers);
};

}  // namespace velto
