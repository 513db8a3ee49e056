/*
 * Takes the inner corners of two rectangles, clamped so that separate ones get no negative size.
 */
#include "velto/core/Rect.h"

#include <glm/common.hpp>

namespace velto {

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min = glm::max(GetMin(), other.GetMin());
  const Vector2 max = glm::min(GetMax(), other.GetMax());
  return FromMinMax(min, glm::max(min, max));
}

}  // namespace velto
