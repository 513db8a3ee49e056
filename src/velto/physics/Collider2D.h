#pragma once

#include <optional>
#include <vector>

#include "velto/core/Bounds.h"
#include "velto/physics/RaycastHit.h"
#include "velto/scene/Component.h"

namespace velto {

// An area of the world's xy plane for point and ray queries; depth is ignored. One that is not
// active and enabled contains no point and stops no ray.
class Collider2D : public Behaviour {
 public:
  static void Describe(Class<Collider2D>& c);

  Bounds GetBounds() const;
  bool OverlapPoint(Vector2 point) const { return IsActiveAndEnabled() && Contains(point); }
  // A ray that starts inside hits at its origin.
  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance);

  void OnEnabled() override;
  void OnDisabled() override;

  Vector2 offset;
  bool isTrigger = false;

 protected:
  Vector2 ToWorld(Vector2 localPoint) const;

  // These go by the outline, in world space, unless the shape knows better.
  virtual std::vector<Vector2> GetOutline() const = 0;
  virtual bool Contains(Vector2 point) const;
  // The distance and normal of the nearest crossing of a ray from outside.
  virtual std::optional<RaycastHit2D> FindCrossing(Vector2 origin, Vector2 direction) const;
};

// A circle, which grows with the larger of its object's x and y scales.
class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(Class<CircleCollider2D>& c);

  float radius = 0.5f;

 private:
  float GetWorldRadius() const;
  std::vector<Vector2> GetOutline() const override;
  bool Contains(Vector2 point) const override;
  std::optional<RaycastHit2D> FindCrossing(Vector2 origin, Vector2 direction) const override;
};

class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(Class<BoxCollider2D>& c);

  Vector2 size{1, 1};

 private:
  std::vector<Vector2> GetOutline() const override;
};

// Any closed outline, concave ones too.
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(Class<PolygonCollider2D>& c);

  std::vector<Vector2> points;

 private:
  std::vector<Vector2> GetOutline() const override;
};

}  // namespace velto
