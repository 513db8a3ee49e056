/*
 * Converts between screen points and points on a rectangle's plane, for C++ and for scripts. The
 * queries from a screen point share one path: ScreenPointToRay makes a ray, RayToLocalPoint meets
 * it with the plane, and the world point and the containment test follow from that local point. A
 * ray that gives no usable point yields an empty optional, which scripts see as false.
 */
#include "velto/ui/RectTransformUtility.h"

#include "velto/graphics/Camera.h"

namespace velto {
namespace {

// An overlay shows everything whatever its z, so its rays start well in front.
constexpr float kOverlayRayStart = -10000;

// Scripts get a flag and then the point.
template <class V>
bool Unpack(const std::optional<V>& found, V& point) {
  // A miss resets the script's point instead of leaving its old value there.
  point = found.value_or(V());
  return found.has_value();
}

}  // namespace

void RectTransformUtility::Describe(Class<RectTransformUtility>& c) {
  c.Doc("The camera is the canvas's, or nil for an overlay.")
      .StaticMethod("ScreenPointToRay(camera, screenPoint)", &ScreenPointToRay)
      .StaticMethod("WorldToScreenPoint(camera, worldPoint)", &WorldToScreenPoint)
      .StaticMethod("ScreenPointToWorldPoint(rect, screenPoint, camera, worldPoint)",
                    [](RectTransform& rect, Vector2 point, Camera* camera, Vector3& result) {
                      return Unpack(ScreenPointToWorldPoint(rect, point, camera), result);
                    })
      .StaticMethod("ScreenPointToLocalPoint(rect, screenPoint, camera, localPoint)",
                    [](RectTransform& rect, Vector2 point, Camera* camera, Vector2& result) {
                      return Unpack(ScreenPointToLocalPoint(rect, point, camera), result);
                    })
      .StaticMethod("ContainsScreenPoint(rect, screenPoint, camera)", &ContainsScreenPoint);
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  // For an overlay the screen point (300, 200) starts its ray at (300, 200, -10000).
  return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, kOverlayRayStart}};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return Vector2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPoint(const RectTransform& rect,
                                                                     Vector2 screenPoint,
                                                                     const Camera* camera) {
  const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
  if (!local) return std::nullopt;
  // The rectangle lies in its local z = 0 plane.
  return rect.TransformPoint({*local, 0});
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPoint(const RectTransform& rect,
                                                                     Vector2 screenPoint,
                                                                     const Camera* camera) {
  return RayToLocalPoint(rect, ScreenPointToRay(camera, screenPoint));
}

// Uses only the x and y axes, as a flat thing's z is often scaled to nothing.
std::optional<Vector2> RectTransformUtility::RayToLocalPoint(const RectTransform& rect,
                                                             const Ray& ray) {
  const Matrix4x4& toWorld = rect.GetLocalToWorld();
  // The matrix columns 0, 1 and 3 are the local x axis, y axis and origin in world space.
  const Vector3 right(toWorld[0]);
  const Vector3 up(toWorld[1]);
  const Vector3 origin(toWorld[3]);
  const Vector3 normal = Cross(right, up);
  const std::optional<float> along = Plane{normal, -Dot(normal, origin)}.IntersectRay(ray);
  if (!along) return std::nullopt;
  const Vector3 offset = ray.GetPoint(*along) - origin;
  // Solves offset = x * right + y * up, for scaled and skewed axes too. Cross(offset, up) is x
  // times the normal, so its dot product with the normal, over the normal's squared length, is x.
  // With right (2, 0, 0), up (0, 1, 0) and offset (4, 3, 0), the normal is (0, 0, 2) and the
  // result (8, 12) / 4 = (2, 3).
  const Vector2 local = Vector2(Dot(Cross(offset, up), normal), Dot(Cross(right, offset), normal)) /
                        SqrMagnitude(normal);
  // A rectangle scaled to nothing along x or y has a zero normal, and dividing by its length gives
  // no finite point.
  if (!IsFinite(local)) return std::nullopt;
  return local;
}

bool RectTransformUtility::ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                               const Camera* camera) {
  const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
  return local && rect.GetRect().Contains(*local);
}

}  // namespace velto
