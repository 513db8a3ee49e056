#pragma once

#include <optional>

#include "velto/core/Ray.h"
#include "velto/ui/RectTransform.h"

namespace velto {

class Camera;

// Between screen points and rectangles. The camera is the canvas's; null for an overlay canvas,
// whose world space is the screen's.
class RectTransformUtility {
 public:
  static void Describe(Class<RectTransformUtility>& c);

  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

  // Where the point meets the rectangle's plane, inside the rectangle or not.
  static std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera);
  static std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera);
  static std::optional<Vector2> RayToLocalPoint(const RectTransform& rect, const Ray& ray);

  static bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera);
};

}  // namespace velto
