/*
 * Clips a small polygon against one line at a time; a rectangle is four such cuts, each working on
 * the result of the last.
 */
#include "velto/ui/ConvexPolygon.h"

namespace velto::ui {

ConvexPolygon::ConvexPolygon(std::initializer_list<Vertex> corners) {
  for (const Vertex& corner : corners) Add(corner);
}

void ConvexPolygon::Add(const Vertex& corner) {
  // A quad cut by four sides reaches eight corners at most; a ninth would be dropped.
  if (count_ < corners_.size()) corners_[count_++] = corner;
}

void ConvexPolygon::KeepSide(Vector2 point, Vector2 normal) {
  const auto heightOf = [&](const Vertex& v) { return Dot(Vector2(v.position) - point, normal); };
  ConvexPolygon kept{};
  for (std::size_t i = 0; i < count_; ++i) {
    const Vertex& from = corners_[i];
    const Vertex& to = corners_[(i + 1) % count_];
    const float start = heightOf(from);
    const float end = heightOf(to);
    if (start >= 0) kept.Add(from);
    // Strictly opposite signs, so a corner on the line is not added twice. Heights 3 and -1 cut at
    // 3/4 of the edge.
    if (start * end < 0) kept.Add(Interpolate(from, to, start / (start - end)));
  }
  *this = kept;
}

void ConvexPolygon::KeepInside(const Rect& rect) {
  KeepSide(rect.GetMin(), {1, 0});
  KeepSide(rect.GetMin(), {0, 1});
  KeepSide(rect.GetMax(), {-1, 0});
  KeepSide(rect.GetMax(), {0, -1});
}

}  // namespace velto::ui
