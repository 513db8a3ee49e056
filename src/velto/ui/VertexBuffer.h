#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "velto/core/Color.h"
#include "velto/core/Rect.h"

namespace velto::ui {

struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255};
  Vector2 uv;
};

Vertex Interpolate(const Vertex& from, const Vertex& to, float t);

// The triangles of one graphic, in its local space. Growing past kMaxVertices raises an Error.
class VertexBuffer {
 public:
  static constexpr std::size_t kMaxVertices = 1 << 20;

  void Clear();

  // Gives the vertex's index.
  int AddVertex(const Vertex& vertex);
  // The three vertices must have been added.
  void AddTriangle(int a, int b, int c);
  // Four vertices from the top left, clockwise, and the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const Rect& rect, const Rect& uv, Color32 color);
  // A convex polygon; fewer than three corners add nothing.
  void AddPolygon(std::span<const Vertex> corners);
  void Append(const VertexBuffer& other);

  std::span<Vertex> GetVertices() { return vertices_; }
  std::span<const Vertex> GetVertices() const { return vertices_; }
  std::span<const std::uint32_t> GetIndices() const { return indices_; }

  // Three vertices for each triangle, so six for each quad.
  std::vector<Vertex> GetTriangleList() const;
  void SetTriangleList(std::span<const Vertex> triangles);

 private:
  void CheckRoom(std::size_t vertexCount) const;

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace velto::ui
