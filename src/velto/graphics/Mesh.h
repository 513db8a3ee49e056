#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/Bounds.h"
#include "velto/core/Color.h"
#include "velto/graphics/GpuObject.h"

namespace velto {

// The bones that move one vertex. The weights add up to 1.
struct BoneWeight {
  static void Describe(Class<BoneWeight>& c);

  std::array<int, 4> bones = {};
  std::array<float, 4> weights = {};
};

// What is added to every vertex at the weight 100. `normals` may be empty.
struct BlendShape {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
};

enum class MeshTopology { Triangles, Lines };

// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  MeshTopology topology = MeshTopology::Triangles;
};

// A list that does not have one item for each position counts as missing: shaders then read white
// for the colour, and zero for the rest.
struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color32> colors;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<BoneWeight> boneWeights;

  std::vector<std::uint32_t> indices;  // clockwise, seen from the front
  std::vector<SubMesh> subMeshes;      // none means one of all the indices

  std::vector<Matrix4x4> bindPoses;  // for each bone, from the mesh's space to the bone's
  std::vector<BlendShape> blendShapes;

  // Keeps the lists' memory.
  void Clear();
};

class Mesh;

// One input of Mesh::CombineMeshes: a sub-mesh of a mesh, and where its vertices go.
struct CombineInstance {
  static void Describe(Class<CombineInstance>& c);

  Ref<Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4(1);
};

// Geometry. One with an index that is out of range is reported, and not drawn.
class Mesh final : public Asset {
 public:
  static void Describe(Class<Mesh>& c);

  Ref<Object> Clone() const override;

  const MeshData& GetData() const { return data_; }
  // Call it anew for each change. Refilling the lists every frame is cheap and allocates nothing.
  MeshData& Edit();
  // The same for a change that leaves the indices, colours and texture coordinates alone.
  MeshData& EditShape();
  // Changes with every edit.
  std::uint32_t GetVersion() const { return version_; }

  int GetVertexCount() const { return static_cast<int>(data_.positions.size()); }
  int GetSubMeshCount() const;
  // Empty when there is no such sub-mesh.
  SubMesh GetSubMesh(int index) const;
  std::span<const std::uint32_t> GetIndices(int subMesh) const;
  void SetSubMeshCount(int count);
  void SetTriangles(std::span<const std::uint32_t> indices, int subMesh);
  // Replaces this mesh by the instances' vertices, one after another, and their sub-meshes: one
  // sub-mesh for each instance, or one for all of them when merged (of lines when all are lines,
  // else of their whole triangles only). A vertex list that only some instances have is padded for
  // the others (white colours, zeros elsewhere). Bone indices are offset by the bind poses of the
  // meshes before, whose bind poses are concatenated. Triangles through a mirroring matrix are
  // turned, so that they show the same fronts. The mesh itself may be one of the instances. An
  // instance whose mesh has an index beyond its vertices is an Error.
  void CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true,
                     bool useMatrices = true);
  // Whether every index has a vertex.
  bool IsValid() const;

  // -1 when there is none of this name.
  int FindBlendShape(std::string_view name) const;

  // Measured when first asked for after an edit, unless set since.
  Bounds GetBounds() const;
  void SetBounds(Bounds bounds);
  void RecalculateNormals();

  // For the renderer: binds its vertex array, with all changes sent. False if it cannot be drawn.
  bool Bind();

 private:
  enum class Unsent : std::uint8_t { Nothing, Shape, Everything };

  void OnDestroyed() override;
  void Upload();

  GpuObject vertexArray_;
  Unsent unsent_ = Unsent::Everything;
  bool drawable_ = false;
  std::size_t sentLayout_ = 0;
  std::uint32_t version_ = 1;
  mutable std::optional<Bounds> bounds_;
  MeshData data_;
  GpuObject vertexBuffer_;
  GpuObject indexBuffer_;
};

}  // namespace velto
