/*
 * Builds the built-in meshes from two shapes: flat grids, and outlines turned about the y axis.
 * Both add their vertices row by row through AddVertex and then call JoinGrid, which makes
 * triangles of the newest vertices, so nothing else may be added in between. MakePrimitiveMesh
 * builds a new mesh, GetPrimitiveMesh keeps one of each type, and CreatePrimitive puts that shared
 * one on a new object.
 */
#include "velto/graphics/Primitives.h"

#include <cmath>
#include <numbers>

#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kRadius = 0.5f;
constexpr int kSegmentsAround = 32;
constexpr int kRingsPerDome = 8;
constexpr int kPlaneCells = 10;

void AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector3 tangent, Vector2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.tangents.emplace_back(tangent, -1);
  mesh.uv.push_back(uv);
}

// Joins the vertices added last: rows from the bottom up, each from left to right.
void JoinGrid(MeshData& mesh, std::uint32_t columns, std::uint32_t rows) {
  // The grid is found by counting back from the end, so columns * rows must equal the number of
  // vertices just added.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size()) - columns * rows;
  for (std::uint32_t row = 0; row + 1 < rows; ++row) {
    for (std::uint32_t column = 0; column + 1 < columns; ++column) {
      const std::uint32_t low = first + row * columns + column, high = low + columns;
      // Two clockwise triangles per cell. In a grid of 2 x 2 starting at 0 they are 0, 2, 3 and 0,
      // 3, 1.
      mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
}

void AddFace(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up, int cells = 1) {
  // In this order the normal points to the side from which the triangles are clockwise: with right
  // as +x and up as +y it is -z.
  const Vector3 normal = Normalized(Cross(up, right));
  // One more vertex than cells in each direction: 10 cells need 11 x 11 = 121 vertices.
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vector2 uv = Vector2(column, row) / static_cast<float>(cells);
      AddVertex(mesh, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal,
                Normalized(right), uv);
    }
  }
  JoinGrid(mesh, cells + 1, cells + 1);
}

void AddCube(MeshData& mesh) {
  for (Vector3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The up vector must not be parallel to the normal, or the cross product below would be zero;
    // the top and bottom therefore use forward.
    const Vector3 up = normal.y == 0 ? kUp : kForward;
    AddFace(mesh, normal * kRadius, Cross(normal, up), up);
  }
}

// A point of an outline that is turned about the y axis; x is the distance from that axis.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
  float v;
};

// The outline has to run so that its surface faces outward, from the bottom up along a side,
// because JoinGrid derives the winding from the row order.
void AddTurned(MeshData& mesh, const std::vector<OutlinePoint>& outline) {
  for (const OutlinePoint& point : outline) {
    // The last column repeats the first one's positions with u = 1 instead of 0, so that the
    // texture does not run backwards across the seam.
    for (int segment = 0; segment <= kSegmentsAround; ++segment) {
      const float u = static_cast<float>(segment) / kSegmentsAround;
      const float angle =
          2 * kHalfTurn * static_cast<float>(segment % kSegmentsAround) / kSegmentsAround;
      const Vector3 out(-std::sin(angle), 0, std::cos(angle));
      AddVertex(mesh, out * point.position.x + kUp * point.position.y,
                out * point.normal.x + kUp * point.normal.y, Cross(out, kUp), {u, point.v});
    }
  }
  JoinGrid(mesh, kSegmentsAround + 1, outline.size());
}

// Two domes, `gap` apart.
void AddCapsule(MeshData& mesh, float gap) {
  std::vector<OutlinePoint> outline;
  for (int dome = 0; dome < 2; ++dome) {
    // Without a gap the second dome's first ring would coincide with the first dome's last, so it
    // is left out: 17 rows for a sphere, 18 for a capsule.
    for (int ring = dome == 1 && gap == 0 ? 1 : 0; ring <= kRingsPerDome; ++ring) {
      // Runs from 0 at the bottom pole through 0.5 at the equator to 1 at the top, where the
      // normal is (0, 1).
      const float along = static_cast<float>(dome * kRingsPerDome + ring) / (2 * kRingsPerDome);
      const Vector2 normal(std::sin(along * kHalfTurn), -std::cos(along * kHalfTurn));
      const float lift = gap * static_cast<float>(dome);
      // The texture follows the height of the gap too. With a gap of 1 the lower dome ends at v =
      // 0.5 / 2 = 0.25 and the upper one starts at 1.5 / 2 = 0.75.
      outline.push_back(
          {normal * kRadius + Vector2(0, lift - gap / 2), normal, (along + lift) / (1 + gap)});
    }
  }
  AddTurned(mesh, outline);
}

// Three separate surfaces, because the vertices at a rim need one normal for the cap and another
// for the side.
void AddCylinder(MeshData& mesh) {
  AddTurned(mesh, {{{0, -1}, {0, -1}, 0}, {{kRadius, -1}, {0, -1}, 1}});
  AddTurned(mesh, {{{kRadius, -1}, {1, 0}, 0}, {{kRadius, 1}, {1, 0}, 1}});
  AddTurned(mesh, {{{kRadius, 1}, {0, 1}, 0}, {{0, 1}, {0, 1}, 1}});
}

}  // namespace

void Primitives::Describe(Class<Primitives>& c) {
  c.StaticMethod("GetMesh(type)", &GetPrimitiveMesh)
      .StaticMethod("Create(type)", &CreatePrimitive)
      .Doc("A new scene object that draws the mesh with the default material.");
}

Ref<Mesh> MakePrimitiveMesh(PrimitiveType type) {
  const Ref<Mesh> mesh = Make<Mesh>();
  mesh->SetName(NameOf(type));
  MeshData& data = mesh->Edit();
  constexpr float kPlaneSize = kPlaneCells;
  switch (type) {
    case PrimitiveType::Sphere:
      AddCapsule(data, 0);
      break;
    case PrimitiveType::Capsule:
      AddCapsule(data, 1);
      break;
    case PrimitiveType::Cylinder:
      AddCylinder(data);
      break;
    case PrimitiveType::Cube:
      AddCube(data);
      break;
    case PrimitiveType::Plane:
      // Ten cells over ten units make each cell one unit wide; forward as the up vector turns the
      // face towards +y.
      AddFace(data, {}, kRight * kPlaneSize, kForward * kPlaneSize, kPlaneCells);
      break;
    case PrimitiveType::Quad:
      AddFace(data, {}, kRight, kUp);
      break;
  }
  return mesh;
}

Mesh& GetPrimitiveMesh(PrimitiveType type) {
  Ref<Mesh>& mesh = BuiltinAssets::Get().primitives[static_cast<std::size_t>(type)];
  // Made at the first request and kept, so later callers get the same mesh and would see any
  // change to it.
  if (!mesh) mesh = MakePrimitiveMesh(type);
  return *mesh;
}

SceneObject& CreatePrimitive(PrimitiveType type) {
  SceneObject& object = SceneObject::Create(NameOf(type));
  auto& renderer = object.AddComponent<MeshRenderer>();
  // Set as shared, so the object gets a copy of its own only once MeshRenderer::GetMesh is called.
  renderer.SetSharedMesh(&GetPrimitiveMesh(type));
  renderer.SetSharedMaterial(&Material::GetDefault());
  return object;
}

}  // namespace velto
