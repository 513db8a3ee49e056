/*
 * Answers point and ray queries on 2D colliders by walking their step list directly, with no
 * physics world in between. ForEachOnLayers applies the mask, and each query hands it a test of
 * its own: one gathers the matches, the other keeps the nearest.
 */
#include "velto/physics/Physics2D.h"

#include "velto/physics/Collider2D.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/StepList.h"

namespace velto {
namespace {

template <class F>
void ForEachOnLayers(int layerMask, F f) {
  StepList<Collider2D>::ForEach([&](Collider2D& collider) {
    // The mask is checked first, so a collider on another layer costs no geometry test.
    if (LayerMask::Contains(layerMask, collider.GetSceneObject().GetLayer())) f(collider);
  });
}

}  // namespace

void Physics2D::Describe(Class<Physics2D>& c) {
  using Mask = std::optional<int>;
  c.StaticMethod("OverlapPoint(point, layerMask)",
                 [](Vector2 point, Mask mask) {
                   const auto all = OverlapPointAll(point, mask.value_or(Physics::kDefaultLayers));
                   // Gives the first collider in the order of the walk, or nil when the point lies
                   // in none.
                   return all.empty() ? nullptr : all.front();
                 })
      .StaticMethod("OverlapPointAll(point, layerMask)",
                    [](Vector2 point, Mask mask) {
                      return OverlapPointAll(point, mask.value_or(Physics::kDefaultLayers));
                    })
      .StaticMethod("Raycast(origin, direction, maxDistance, layerMask)",
                    [](Vector2 origin, Vector2 direction, std::optional<float> reach, Mask mask) {
                      return Raycast(origin, direction, reach.value_or(Physics::kEndless),
                                     mask.value_or(Physics::kDefaultLayers));
                    })
      .Doc("The nearest hit, or nil.");
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> found;
  ForEachOnLayers(layerMask, [&](Collider2D& collider) {
    if (collider.OverlapPoint(point)) found.push_back(&collider);
  });
  return found;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                               int layerMask) {
  std::optional<RaycastHit2D> nearest;
  ForEachOnLayers(layerMask, [&](Collider2D& collider) {
    const std::optional<RaycastHit2D> hit = collider.Raycast(origin, direction, maxDistance);
    // The strict comparison keeps the earlier of two equally distant hits: of distances 3, 2, 2
    // the second collider wins.
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  });
  return nearest;
}

}  // namespace velto
