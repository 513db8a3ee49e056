/*
 * Answers point and ray queries against flat shapes by computing them directly from world-space
 * outlines. The base class checks the enabled state, then calls Contains and FindCrossing, which
 * walk the outline's edges unless a shape overrides them. Outlines are rebuilt from the transform
 * on each query, so there is no cache to refresh. Circles replace both tests with exact ones.
 */
#include "velto/physics/Collider2D.h"

#include <algorithm>

#include "velto/scene/SceneObject.h"
#include "velto/scene/StepList.h"

namespace velto {
namespace {

float Cross2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

template <class F>
void ForEachEdge(const std::vector<Vector2>& outline, F f) {
  // The modulo joins the last point to the first, so outlines need no repeated closing point.
  for (std::size_t i = 0; i < outline.size(); ++i) f(outline[i], outline[(i + 1) % outline.size()]);
}

}  // namespace

void Collider2D::Describe(Class<Collider2D>& c) {
  c.Base<Behaviour>()
      .Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Property("bounds", &Collider2D::GetBounds)
      .Method("OverlapPoint(point)", &Collider2D::OverlapPoint);
}

void Collider2D::OnEnabled() { StepList<Collider2D>::Add(*this); }

void Collider2D::OnDisabled() { StepList<Collider2D>::Remove(*this); }

Vector2 Collider2D::ToWorld(Vector2 localPoint) const {
  // The offset is added before the transform, so it turns and scales with the object.
  return GetTransform().TransformPoint({localPoint + offset, 0});
}

Bounds Collider2D::GetBounds() const {
  const Vector3 position = GetTransform().GetPosition();
  const std::vector<Vector2> outline = GetOutline();
  if (!IsActiveAndEnabled() || outline.empty()) return {.center = position};
  // Starts at an outline point, not at the object's position, which may lie outside the shape.
  Bounds bounds{.center = {outline.front(), position.z}};
  for (Vector2 point : outline) bounds.Encapsulate(Vector3(point, position.z));
  return bounds;
}

std::optional<RaycastHit2D> Collider2D::Raycast(Vector2 origin, Vector2 direction,
                                                float maxDistance) {
  if (!IsActiveAndEnabled()) return std::nullopt;
  direction = Normalized(direction);
  // FindCrossing expects a unit direction and an origin outside. From inside, the hit keeps
  // distance 0 and its normal faces back along the ray.
  std::optional<RaycastHit2D> hit =
      Contains(origin) ? RaycastHit2D{.normal = -direction} : FindCrossing(origin, direction);
  // Written as a negation so that a distance that is not a number is refused too.
  if (!hit || !(hit->distance <= maxDistance)) return std::nullopt;
  hit->collider = this;
  hit->point = origin + direction * hit->distance;
  return hit;
}

bool Collider2D::Contains(Vector2 point) const {
  bool isInside = false;
  ForEachEdge(GetOutline(), [&](Vector2 a, Vector2 b) {
    // Counts edges to the right of the point; an odd count means inside. With point.y = 1, an edge
    // from y 0 to 1 is skipped and one from 1 to 2 counts, so a shared corner is not counted
    // twice. Level edges are skipped as well, which keeps the division below from being by zero.
    if ((a.y > point.y) == (b.y > point.y)) return;
    if (point.x < LerpUnclamped(a.x, b.x, (point.y - a.y) / (b.y - a.y))) isInside = !isInside;
  });
  return isInside;
}

std::optional<RaycastHit2D> Collider2D::FindCrossing(Vector2 origin, Vector2 direction) const {
  std::optional<RaycastHit2D> nearest;
  ForEachEdge(GetOutline(), [&](Vector2 a, Vector2 b) {
    const Vector2 edge = b - a;
    const float slant = Cross2D(direction, edge);
    if (slant == 0) return;
    // Solves origin + direction * distance = a + edge * alongEdge. From (0, 0) along (1, 0), the
    // edge (2, -1) to (2, 1) has slant 2, distance 4 / 2 = 2 and alongEdge 1 / 2. Parallel edges
    // have already been left out.
    const float distance = Cross2D(a - origin, edge) / slant;
    const float alongEdge = Cross2D(a - origin, direction) / slant;
    if (!(distance >= 0 && alongEdge >= 0 && alongEdge <= 1)) return;
    if (nearest && nearest->distance <= distance) return;
    // The sign of the slant turns the normal against the ray, whichever way the outline winds; in
    // that example it is (-1, 0).
    nearest = {.normal = Normalized(Vector2(-edge.y, edge.x)) * Sign(slant), .distance = distance};
  });
  return nearest;
}

void CircleCollider2D::Describe(Class<CircleCollider2D>& c) {
  c.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

float CircleCollider2D::GetWorldRadius() const {
  const Vector3 scale = GetTransform().GetWorldScale();
  return std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
}

// Only the bounds use it.
std::vector<Vector2> CircleCollider2D::GetOutline() const {
  // Two opposite corners are enough to span the box.
  return {ToWorld({}) - GetWorldRadius(), ToWorld({}) + GetWorldRadius()};
}

bool CircleCollider2D::Contains(Vector2 point) const {
  return Distance(point, ToWorld({})) <= GetWorldRadius();
}

std::optional<RaycastHit2D> CircleCollider2D::FindCrossing(Vector2 origin,
                                                           Vector2 direction) const {
  const Vector2 toCenter = ToWorld({}) - origin;
  const float along = Dot(toCenter, direction);
  const float aside = Cross2D(toCenter, direction);
  const float halfChordSquared = GetWorldRadius() * GetWorldRadius() - aside * aside;
  // The origin is outside, so a centre behind it or abreast of it means no crossing ahead; a
  // negative square means the line passes by.
  if (along <= 0 || halfChordSquared < 0) return std::nullopt;
  // Steps back from the point nearest the centre to the near side: centre 5 ahead, radius 1, no
  // sideways offset gives 4.
  const float distance = along - std::sqrt(halfChordSquared);
  return RaycastHit2D{.normal = Normalized(direction * distance - toCenter), .distance = distance};
}

void BoxCollider2D::Describe(Class<BoxCollider2D>& c) {
  c.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

std::vector<Vector2> BoxCollider2D::GetOutline() const {
  const Vector2 half = size * 0.5f;
  // The corners must go round the box in order, because neighbours are joined as edges.
  return {ToWorld(-half), ToWorld({-half.x, half.y}), ToWorld(half), ToWorld({half.x, -half.y})};
}

void PolygonCollider2D::Describe(Class<PolygonCollider2D>& c) {
  c.Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

std::vector<Vector2> PolygonCollider2D::GetOutline() const {
  std::vector<Vector2> outline;
  for (Vector2 point : points) outline.push_back(ToWorld(point));
  return outline;
}

}  // namespace velto
