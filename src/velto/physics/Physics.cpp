/*
 * Answers ray and sphere queries on 3D colliders, and offers them to scripts. RaycastAll filters
 * the world's colliders by layer, tests them one by one and sorts the hits; Raycast takes the
 * first of that list. The script versions fill in the defaults for arguments that are left out,
 * then call the same functions.
 */
#include "velto/physics/Physics.h"

#include <algorithm>

#include "velto/physics/Collider.h"
#include "velto/physics/PhysicsWorld.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

std::vector<Collider*> OnLayers(std::vector<Collider*> colliders, int layerMask) {
  std::erase_if(colliders, [&](const Collider* collider) {
    return !LayerMask::Contains(layerMask, collider->GetSceneObject().GetLayer());
  });
  return colliders;
}

}  // namespace

void Physics::Describe(Class<Physics>& c) {
  using Reach = std::optional<float>;
  using Mask = std::optional<int>;
  c.StaticProperty(
       "gravity", [] { return PhysicsWorld::Get().gravity; },
       [](Vector3 gravity) { PhysicsWorld::Get().gravity = gravity; })
      .StaticMethod("Raycast(ray, maxDistance, layerMask)",
                    [](const Ray& ray, Reach reach, Mask mask) {
                      return Raycast(ray, reach.value_or(kEndless), mask.value_or(kDefaultLayers));
                    })
      .Doc("The nearest hit, or nil.")
      .StaticMethod("Raycast(origin, direction, maxDistance, layerMask)",
                    [](Vector3 origin, Vector3 direction, Reach reach, Mask mask) {
                      return Raycast({origin, direction}, reach.value_or(kEndless),
                                     mask.value_or(kDefaultLayers));
                    })
      .StaticMethod("RaycastAll(ray, maxDistance, layerMask)",
                    [](const Ray& ray, Reach reach, Mask mask) {
                      return RaycastAll(ray, reach.value_or(kEndless),
                                        mask.value_or(kDefaultLayers));
                    })
      .Doc("Nearest first.")
      .StaticMethod("OverlapSphere(center, radius, layerMask)",
                    [](Vector3 center, float radius, Mask mask) {
                      return OverlapSphere(center, radius, mask.value_or(kDefaultLayers));
                    });
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  // Costs as much as RaycastAll, since the nearest hit is known only after the sort.
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* collider : OnLayers(PhysicsWorld::Get().GetColliders(), layerMask)) {
    if (const auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  // The sort is stable, so hits at equal distance keep the order of GetColliders. Distances 2, 1,
  // 2 from colliders A, B, C give B, A, C.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
  // The layers are filtered after the search, so a narrow mask shortens the result but not the
  // work.
  return OnLayers(PhysicsWorld::Get().OverlapSphere(center, radius), layerMask);
}

}  // namespace velto
