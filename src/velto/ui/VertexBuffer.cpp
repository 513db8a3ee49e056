/*
 * Collects a graphic's vertices and the indices that join them into triangles. The methods that
 * add vertices ask CheckRoom before they touch the arrays, and new indices are offset by the
 * number of vertices already there. Effects that need separate corners take the triangles out with
 * GetTriangleList and put them back with SetTriangleList.
 */
#include "velto/ui/VertexBuffer.h"

#include <numeric>

#include "velto/core/Error.h"

namespace velto::ui {

// The colour is blended as floating-point Color and only then packed again. A t outside 0 to 1
// extrapolates.
Vertex Interpolate(const Vertex& from, const Vertex& to, float t) {
  return {LerpUnclamped(from.position, to.position, t),
          Color32(LerpUnclamped(Color(from.color), Color(to.color), t)),
          LerpUnclamped(from.uv, to.uv, t)};
}

void VertexBuffer::Clear() {
  vertices_.clear();
  indices_.clear();
}

// Exactly kMaxVertices is still allowed: with 1,048,574 vertices present, two more fit but a quad
// raises the Error.
void VertexBuffer::CheckRoom(std::size_t vertexCount) const {
  Require(vertices_.size() + vertexCount <= kMaxVertices,
          "a graphic cannot have more than {0} vertices", kMaxVertices);
}

int VertexBuffer::AddVertex(const Vertex& vertex) {
  CheckRoom(1);
  vertices_.push_back(vertex);
  return static_cast<int>(vertices_.size()) - 1;
}

void VertexBuffer::AddTriangle(int a, int b, int c) {
  const std::initializer_list<std::uint32_t> corners = {
      static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)};
  // A negative index becomes a huge unsigned one, -1 for example 4294967295, so this one
  // comparison rejects it too. All three are checked before any is stored, which keeps indices_ a
  // multiple of three.
  for (const std::uint32_t corner : corners) {
    Require(corner < vertices_.size(), "there is no vertex {0}", static_cast<int>(corner));
  }
  indices_.insert(indices_.end(), corners);
}

void VertexBuffer::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
  CheckRoom(4);
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
    vertices_.push_back(
        {{rect.GetMin() + rect.GetSize() * corner, 0}, color, uv.GetMin() + uv.GetSize() * corner});
  }
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices_.push_back(first + corner);
}

void VertexBuffer::AddPolygon(std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  CheckRoom(corners.size());
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // A fan around the first corner: five corners added at index 10 give (10, 11, 12), (10, 12, 13)
  // and (10, 13, 14).
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
}

void VertexBuffer::Append(const VertexBuffer& other) {
  CheckRoom(other.vertices_.size());
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (const std::uint32_t index : other.indices_) indices_.push_back(first + index);
}

std::vector<Vertex> VertexBuffer::GetTriangleList() const {
  std::vector<Vertex> triangles;
  triangles.reserve(indices_.size());
  for (const std::uint32_t index : indices_) triangles.push_back(vertices_[index]);
  return triangles;
}

void VertexBuffer::SetTriangleList(std::span<const Vertex> triangles) {
  Require(triangles.size() % 3 == 0, "{0} vertices are not whole triangles", triangles.size());
  // Cleared first so that CheckRoom counts the new vertices alone; when they are too many, the
  // buffer is left empty.
  Clear();
  CheckRoom(triangles.size());
  vertices_.assign(triangles.begin(), triangles.end());
  indices_.resize(triangles.size());
  // Each corner now has a vertex of its own, so a quad that went out with four vertices comes back
  // with six.
  std::iota(indices_.begin(), indices_.end(), 0);
}

}  // namespace velto::ui
