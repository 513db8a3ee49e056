// An upright rectangle, given by its lower left corner and its size.
#pragma once

#include "velto/core/Vector.h"

namespace velto {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(const Vector2& min, const Vector2& max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vector2 GetMin() const { return {x, y}; }
  Vector2 GetMax() const { return {x + width, y + height}; }
  Vector2 GetSize() const { return {width, height}; }
  Vector2 GetCenter() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool IsEmpty() const { return !(width > 0 && height > 0); }

  // The top and right edges are outside, so a point belongs to only one of two neighbours.
  bool Contains(const Vector2& point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  // Touching is not overlapping.
  bool Overlaps(const Rect& other) const {
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y &&
           other.y < y + height;
  }

  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

}  // namespace velto
