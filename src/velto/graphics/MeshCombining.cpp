#include "velto/core/Error.h"
#include "velto/graphics/Mesh.h"

namespace velto {
namespace {

// Appends an instance's list, or as many fillers as it has vertices when it lacks that list, so
// that every list stays aligned with the positions. A list that no instance has stays empty.
template <class T, class F>
void AppendAligned(std::vector<T>& to, const std::vector<T>& from, std::size_t vertexCount,
                   bool anyHasIt, const T& filler, F transform) {
  if (!anyHasIt) return;
  if (from.size() != vertexCount) {
    to.insert(to.end(), vertexCount, filler);
    return;
  }
  for (const T& value : from) to.push_back(transform(value));
}

constexpr auto kSame = [](const auto& value) { return value; };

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

void AppendVertices(MeshData& to, const MeshData& from, const Present& present,
                    const Matrix4x4* matrix, int boneOffset) {
  const std::size_t count = from.positions.size();
  const Matrix4x4 normalMatrix = matrix ? glm::transpose(Inverse(*matrix)) : Matrix4x4(1);
  for (const Vector3& position : from.positions)
    to.positions.push_back(matrix ? MultiplyPoint3x4(*matrix, position) : position);
  AppendAligned(to.normals, from.normals, count, present.normals, Vector3(0), [&](Vector3 normal) {
    return matrix ? Normalized(MultiplyVector(normalMatrix, normal)) : normal;
  });
  AppendAligned(to.tangents, from.tangents, count, present.tangents, Vector4(0),
                [&](Vector4 tangent) {
                  if (!matrix) return tangent;
                  const Vector3 turned = Normalized(MultiplyVector(*matrix, Vector3(tangent)));
                  return Vector4(turned, tangent.w);
                });
  AppendAligned(to.colors, from.colors, count, present.colors, Color32(255, 255, 255, 255), kSame);
  AppendAligned(to.uv, from.uv, count, present.uv, Vector2(0), kSame);
  AppendAligned(to.uv2, from.uv2, count, present.uv2, Vector2(0), kSame);
  AppendAligned(to.boneWeights, from.boneWeights, count, present.bones, BoneWeight(),
                [&](BoneWeight weight) {
                  for (int& bone : weight.bones) bone += boneOffset;
                  return weight;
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
  }
  const Present present = FindPresentLists(instances);
  MeshData combined;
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
    for (std::uint32_t index : instance.mesh->GetIndices(instance.subMeshIndex))
      combined.indices.push_back(index + base);
    if (!mergeSubMeshes) combined.subMeshes.push_back({first, range.indexCount, range.topology});
  }
  Edit() = std::move(combined);
}

}  // namespace velto
