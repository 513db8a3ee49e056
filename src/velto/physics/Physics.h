#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "velto/core/Ray.h"
#include "velto/physics/RaycastHit.h"

namespace velto {

// Queries over every collider that is switched on, triggers included.
class Physics {
 public:
  static void Describe(Class<Physics>& c);

  static constexpr float kEndless = std::numeric_limits<float>::infinity();
  // All but the layer "Ignore Raycast".
  static constexpr int kDefaultLayers = ~(1 << 2);

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless,
                                           int layerMask = kDefaultLayers);
  // Nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kEndless,
                                            int layerMask = kDefaultLayers);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                              int layerMask = kDefaultLayers);
};

}  // namespace velto
