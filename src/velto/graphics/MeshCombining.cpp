#include <algorithm>
#include <glm/ext/matrix_double3x3.hpp>
#include <glm/geometric.hpp>
#include <span>
#include <type_traits>
#include <vector>

#include "velto/core/Error.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/Winding.h"

namespace velto {
namespace {

// Leaves a value as it stands.
constexpr auto kSame = [](auto&) {};

// Appends an instance's list, or as many fillers as it has vertices when it lacks that list, so
// that every list stays aligned with the positions. A list that no instance has stays empty.
template <class T, class F>
void AppendAligned(std::vector<T>& to, const std::vector<T>& from, std::size_t vertexCount,
                   bool anyHasIt, const T& filler, F change) {
  if (!anyHasIt) return;
  if (from.size() != vertexCount) {
    to.insert(to.end(), vertexCount, filler);
    return;
  }
  const std::size_t start = to.size();
  to.insert(to.end(), from.begin(), from.end());
  if constexpr (!std::is_same_v<F, std::remove_cvref_t<decltype(kSame)>>) {
    for (auto it = to.begin() + static_cast<std::ptrdiff_t>(start); it != to.end(); ++it)
      change(*it);
  }
}

struct Present {
  bool normals = false, tangents = false, colors = false, uv = false, uv2 = false, bones = false;
};

Present FindPresentLists(std::span<const CombineInstance> instances) {
  Present present;
  for (const CombineInstance& instance : instances) {
    const MeshData& data = instance.mesh->GetData();
    const std::size_t count = data.positions.size();
    present.normals |= count > 0 && data.normals.size() == count;
    present.tangents |= count > 0 && data.tangents.size() == count;
    present.colors |= count > 0 && data.colors.size() == count;
    present.uv |= count > 0 && data.uv.size() == count;
    present.uv2 |= count > 0 && data.uv2.size() == count;
    present.bones |= count > 0 && data.boneWeights.size() == count;
  }
  return present;
}

// Room for every list that the result will have, so that appending never moves them.
void Reserve(MeshData& to, const Present& present, std::size_t vertices) {
  to.positions.reserve(vertices);
  if (present.normals) to.normals.reserve(vertices);
  if (present.tangents) to.tangents.reserve(vertices);
  if (present.colors) to.colors.reserve(vertices);
  if (present.uv) to.uv.reserve(vertices);
  if (present.uv2) to.uv2.reserve(vertices);
  if (present.bones) to.boneWeights.reserve(vertices);
}

// Turns normals as the matrix turns surfaces: by its cofactors, which an axis scaled to nothing
// leaves whole for the surfaces that lie across it, where an inverse does not exist at all. They
// grow with the square of the scale, so they are worked in double: a prop scaled to a thousandth
// or by ten billion keeps its normals, where in float they fell under the shortest length that
// normalising keeps, or overflowed.
glm::dmat3 GetNormalMatrix(const Matrix4x4& m) {
  const glm::dmat3 axes{glm::mat3(m)};
  const glm::dmat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                             glm::cross(axes[0], axes[1]));
  return IsMirroring(m) ? -cofactors : cofactors;
}

// Null where the matrix flattens the surface to a line or a point.
Vector3 TurnNormal(const glm::dmat3& normalMatrix, const Vector3& normal) {
  const glm::dvec3 turned = normalMatrix * glm::dvec3(normal);
  const double length = glm::length(turned);
  return length > 0 ? Vector3(turned / length) : Vector3(0);
}

void AppendVertices(MeshData& to, const MeshData& from, const Present& present,
                    const Matrix4x4* matrix, int boneOffset) {
  const std::size_t count = from.positions.size();
  const std::size_t start = to.positions.size();
  to.positions.insert(to.positions.end(), from.positions.begin(), from.positions.end());
  AppendAligned(to.colors, from.colors, count, present.colors, Color32(255, 255, 255, 255), kSame);
  AppendAligned(to.uv, from.uv, count, present.uv, Vector2(0), kSame);
  AppendAligned(to.uv2, from.uv2, count, present.uv2, Vector2(0), kSame);
  if (boneOffset == 0) {
    AppendAligned(to.boneWeights, from.boneWeights, count, present.bones, BoneWeight(), kSame);
  } else {
    AppendAligned(to.boneWeights, from.boneWeights, count, present.bones, BoneWeight(),
                  [boneOffset](BoneWeight& weight) {
                    for (int& bone : weight.bones) bone += boneOffset;
                  });
  }
  if (!matrix) {
    AppendAligned(to.normals, from.normals, count, present.normals, Vector3(0), kSame);
    AppendAligned(to.tangents, from.tangents, count, present.tangents, Vector4(0), kSame);
    return;
  }
  for (std::size_t i = start; i < to.positions.size(); ++i)
    to.positions[i] = MultiplyPoint3x4(*matrix, to.positions[i]);
  const glm::dmat3 normalMatrix = GetNormalMatrix(*matrix);
  AppendAligned(to.normals, from.normals, count, present.normals, Vector3(0),
                [&](Vector3& normal) { normal = TurnNormal(normalMatrix, normal); });
  const float handedness = IsMirroring(*matrix) ? -1.0f : 1.0f;
  AppendAligned(
      to.tangents, from.tangents, count, present.tangents, Vector4(0), [&](Vector4& tangent) {
        tangent = {Normalized(MultiplyVector(*matrix, Vector3(tangent))), tangent.w * handedness};
      });
}

// A mirroring matrix turns clockwise triangles anticlockwise; the combined mesh is drawn without
// it, so its triangles are turned back to show the same fronts.
void KeepFronts(std::span<std::uint32_t> triangles) {
  for (; triangles.size() >= 3; triangles = triangles.subspan(3))
    std::swap(triangles[1], triangles[2]);
}

// Merged, they stay lines; merged with triangles, they are left out.
bool AreAllLines(std::span<const CombineInstance> instances) {
  return !instances.empty() && std::ranges::all_of(instances, [](const CombineInstance& instance) {
    return instance.mesh->GetSubMesh(instance.subMeshIndex).topology == MeshTopology::Lines;
  });
}

}  // namespace

void CombineInstance::Describe(Class<CombineInstance>& c) {
  c.Doc("A sub-mesh of a mesh that Mesh.CombineMeshes takes, and the matrix for its vertices.")
      .Constructor<>()
      .Field("mesh", &CombineInstance::mesh)
      .Field("subMeshIndex", &CombineInstance::subMeshIndex)
      .Field("transform", &CombineInstance::transform);
}

void Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes,
                         bool useMatrices) {
  for (const CombineInstance& instance : instances) {
    Require(instance.mesh != nullptr, "Each instance to combine needs a mesh");
    Require(instance.subMeshIndex >= 0 && instance.subMeshIndex < instance.mesh->GetSubMeshCount(),
            "The mesh \"{0}\" has no sub-mesh {1}", instance.mesh->GetName(),
            instance.subMeshIndex);
    Require(instance.mesh->IsValid(), "The mesh \"{0}\" has an index beyond its {1} vertices",
            instance.mesh->GetName(), instance.mesh->GetVertexCount());
  }
  const Present present = FindPresentLists(instances);
  MeshData combined;
  std::size_t vertices = 0, indices = 0, bindPoses = 0;
  for (const CombineInstance& instance : instances) {
    const MeshData& from = instance.mesh->GetData();
    vertices += from.positions.size();
    indices += instance.mesh->GetIndices(instance.subMeshIndex).size();
    bindPoses += from.bindPoses.size();
  }
  Reserve(combined, present, vertices);
  combined.indices.reserve(indices);
  combined.bindPoses.reserve(bindPoses);
  const bool mergesLines = mergeSubMeshes && AreAllLines(instances);
  int boneOffset = 0;
  for (const CombineInstance& instance : instances) {
    const MeshData& from = instance.mesh->GetData();
    const auto base = static_cast<std::uint32_t>(combined.positions.size());
    AppendVertices(combined, from, present, useMatrices ? &instance.transform : nullptr,
                   boneOffset);
    boneOffset += static_cast<int>(from.bindPoses.size());
    combined.bindPoses.insert(combined.bindPoses.end(), from.bindPoses.begin(),
                              from.bindPoses.end());
    const SubMesh range = instance.mesh->GetSubMesh(instance.subMeshIndex);
    const auto first = static_cast<std::uint32_t>(combined.indices.size());
    std::span<const std::uint32_t> run = instance.mesh->GetIndices(instance.subMeshIndex);
    // A merged list draws whole lines or whole triangles only: a line among triangles, or a stray
    // index, would shift every one after it.
    if (mergeSubMeshes) {
      const std::size_t corners = mergesLines ? 2 : range.topology == MeshTopology::Lines ? 0 : 3;
      run = run.first(corners == 0 ? 0 : run.size() - run.size() % corners);
    }
    for (std::uint32_t index : run) combined.indices.push_back(index + base);
    if (useMatrices && range.topology == MeshTopology::Triangles && IsMirroring(instance.transform))
      KeepFronts(std::span(combined.indices).subspan(first));
    if (!mergeSubMeshes) combined.subMeshes.push_back({first, range.indexCount, range.topology});
  }
  if (mergesLines)
    combined.subMeshes.push_back(
        {0, static_cast<std::uint32_t>(combined.indices.size()), MeshTopology::Lines});
  Edit() = std::move(combined);
}

}  // namespace velto
