#pragma once

#include <array>
#include <initializer_list>

#include "velto/ui/VertexBuffer.h"

namespace velto::ui {

// A triangle or quad that is cut down by lines in the xy plane. Colours and texture coordinates are
// carried along.
class ConvexPolygon {
 public:
  ConvexPolygon(std::initializer_list<Vertex> corners);

  // Keeps the side of a line through `point` that `normal` points to.
  void KeepSide(Vector2 point, Vector2 normal);
  void KeepInside(const Rect& rect);

  std::span<Vertex> GetCorners() { return {corners_.data(), count_}; }

 private:
  void Add(const Vertex& corner);

  // Each cut adds one corner at most.
  std::array<Vertex, 8> corners_;
  std::size_t count_ = 0;
};

}  // namespace velto::ui
