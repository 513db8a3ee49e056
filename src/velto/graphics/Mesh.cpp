/*
 * Keeps geometry in lists on the CPU and sends it to OpenGL ES when the mesh is bound for drawing.
 * Edit and EditShape hand out the lists, drop the bounds, raise the version and note how much is
 * unsent; Bind then has Upload rebuild the buffers or refill just the front of the vertex buffer.
 * The vertex lists lie one after another in that buffer, so the short way works only while their
 * layout stays the same. Bind clears the note, so a reference kept from an earlier edit must not
 * be written through afterwards.
 */
#include "velto/graphics/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "velto/core/Log.h"

namespace velto {
namespace {

constexpr int kMaxSubMeshes = 1024;

// One vertex list. Its place among the others is its attribute location in every shader.
struct Attribute {
  const void* data;
  std::size_t size;  // in bytes; 0 when it is missing
  GLint components;
  GLenum type;
};

// Those that EditShape may change come first.
constexpr std::size_t kShapeAttributes = 3;

// The order is a contract: it gives the shader locations, and the first kShapeAttributes must be
// the lists that EditShape may change. The pointers borrow from `data` and last until its lists
// change. With 4 positions and 3 normals, the normals get size 0 and count as missing.
std::array<Attribute, 6> ListAttributes(const MeshData& data) {
  const auto attribute = [&]<class T>(const std::vector<T>& list, GLint components, GLenum type) {
    const bool fits = list.size() == data.positions.size();
    return Attribute{list.data(), fits ? list.size() * sizeof(T) : 0, components, type};
  };
  return {attribute(data.positions, 3, GL_FLOAT), attribute(data.normals, 3, GL_FLOAT),
          attribute(data.tangents, 4, GL_FLOAT),  attribute(data.colors, 4, GL_UNSIGNED_BYTE),
          attribute(data.uv, 2, GL_FLOAT),        attribute(data.uv2, 2, GL_FLOAT)};
}

// Equal for two sets of lists that lie alike in a buffer.
std::size_t GetLayout(std::span<const Attribute> attributes) {
  // Lists that are present have equal lengths, so the bytes of the positions and one bit for each
  // list settle every offset. Four positions with normals and uv give 48 bytes and the bits
  // 110010, so 48 * 64 + 50 = 3122.
  std::size_t layout = attributes[0].size;
  for (const Attribute& attribute : attributes) layout = layout << 1 | (attribute.size > 0);
  return layout;
}

// Needs the vertex array and the vertex buffer bound, as the attribute pointers are recorded in
// the one and refer to the other. Four vertices with normals and uv put the normals at byte 48 and
// the uv at 96.
void LayOutBoundBuffer(std::span<const Attribute> attributes) {
  std::size_t offset = 0;
  for (GLuint location = 0; location < attributes.size(); ++location) {
    const Attribute& attribute = attributes[location];
    if (attribute.size == 0) {
      // The vertex array remembers what was enabled before, so a list that has gone must be
      // switched off.
      glDisableVertexAttribArray(location);
      continue;
    }
    glEnableVertexAttribArray(location);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0. Stride 0 means tightly
    // packed.
    glVertexAttribPointer(location, attribute.components, attribute.type,
                          attribute.type != GL_FLOAT, 0, reinterpret_cast<const void*>(offset));
    offset += attribute.size;
  }
  // Only makes room; the contents are undefined until FillBoundBuffer has run.
  glBufferData(GL_ARRAY_BUFFER, offset, nullptr, GL_DYNAMIC_DRAW);
}

// Must step through offsets just as LayOutBoundBuffer does. A leading part of the attributes may
// be passed alone, because the offsets count from the front.
void FillBoundBuffer(std::span<const Attribute> attributes) {
  std::size_t offset = 0;
  for (const Attribute& attribute : attributes) {
    if (attribute.size > 0)
      glBufferSubData(GL_ARRAY_BUFFER, offset, attribute.size, attribute.data);
    offset += attribute.size;
  }
}

// The getter returns a copy, so a changed list has to be set again to reach the mesh.
template <auto kList>
void DescribeList(Class<Mesh>& c, const char* name) {
  using List = std::remove_reference_t<decltype(MeshData().*kList)>;
  c.Property(
      name, [](const Mesh& mesh) { return mesh.GetData().*kList; },
      [](Mesh& mesh, const List& list) { mesh.Edit().*kList = list; }, Stored | Script);
}

template <int kSlot>
void DescribeInfluence(Class<BoneWeight>& c, const char* bone, const char* weight) {
  c.Property(
       bone, [](const BoneWeight& w) { return w.bones[kSlot]; },
       [](BoneWeight& w, int index) { w.bones[kSlot] = index; }, Stored | Script)
      .Property(
          weight, [](const BoneWeight& w) { return w.weights[kSlot]; },
          [](BoneWeight& w, float value) { w.weights[kSlot] = value; }, Stored | Script);
}

void DescribeGeometry(Class<Mesh>& c) {
  using Indices = std::vector<std::uint32_t>;
  DescribeList<&MeshData::positions>(c, "vertices");
  DescribeList<&MeshData::normals>(c, "normals");
  DescribeList<&MeshData::tangents>(c, "tangents");
  DescribeList<&MeshData::uv>(c, "uv");
  DescribeList<&MeshData::uv2>(c, "uv2");
  DescribeList<&MeshData::boneWeights>(c, "boneWeights");
  DescribeList<&MeshData::bindPoses>(c, "bindPoses");
  // The mesh keeps colours as bytes, so one read back can differ slightly from the one set.
  c.Property(
       "colors",
       [](const Mesh& mesh) {
         return std::vector<Color>(mesh.GetData().colors.begin(), mesh.GetData().colors.end());
       },
       [](Mesh& mesh, const std::vector<Color>& colors) {
         mesh.Edit().colors = std::vector<Color32>(colors.begin(), colors.end());
       },
       Stored | Script)
      .Property(
          "triangles", [](const Mesh& mesh) { return mesh.GetData().indices; },
          [](Mesh& mesh, const Indices& indices) {
            mesh.Edit().indices = indices;
            // The old ranges would cut the new indices in the wrong places. With no ranges,
            // GetSubMesh gives one over all indices.
            mesh.Edit().subMeshes.clear();
          },
          Stored | Script)
      .Doc(
          "Vertex numbers from 0, three for each triangle, clockwise. Setting leaves one sub-mesh.")
      .Method("GetTriangles(subMesh)",
              [](const Mesh& mesh, int subMesh) {
                const auto indices = mesh.GetIndices(subMesh);
                return Indices(indices.begin(), indices.end());
              })
      .Method("SetTriangles(indices, subMesh)",
              [](Mesh& mesh, const Indices& indices, int subMesh) {
                mesh.SetTriangles(indices, subMesh);
              });
}

void DescribeBlendShapes(Class<Mesh>& c) {
  c.Property("blendShapeCount",
             [](const Mesh& mesh) { return static_cast<int>(mesh.GetData().blendShapes.size()); })
      .Method("GetBlendShapeIndex(name)", &Mesh::FindBlendShape)
      .Method("GetBlendShapeName(index)",
              [](const Mesh& mesh, std::uint32_t index) {
                Require(index < mesh.GetData().blendShapes.size(), "There is no blend shape {0}",
                        index);
                return mesh.GetData().blendShapes[index].name;
              })
      .Method("AddBlendShape(name, offsets)",
              [](Mesh& mesh, const std::string& name, const std::vector<Vector3>& offsets) {
                // Checked only at this moment: vertices set later leave the offsets of the shape
                // as they are.
                Require(offsets.size() == mesh.GetData().positions.size(),
                        "A blend shape needs one offset for each vertex");
                mesh.Edit().blendShapes.push_back({name, offsets});
              });
}

}  // namespace

void BoneWeight::Describe(Class<BoneWeight>& c) {
  c.Constructor<>();
  DescribeInfluence<0>(c, "boneIndex0", "weight0");
  DescribeInfluence<1>(c, "boneIndex1", "weight1");
  DescribeInfluence<2>(c, "boneIndex2", "weight2");
  DescribeInfluence<3>(c, "boneIndex3", "weight3");
}

// Every list has to be named here, so one added to MeshData must be added to this call too.
void MeshData::Clear() {
  [](auto&... lists) { (lists.clear(), ...); }(positions, normals, tangents, colors, uv, uv2,
                                               boneWeights, indices, subMeshes, bindPoses,
                                               blendShapes);
}

// RecalculateBounds measures nothing itself: EditShape drops the bounds, even those set by hand,
// and the next GetBounds measures. The two flags of CombineMeshes count as true when left out.
void Mesh::Describe(Class<Mesh>& c) {
  c.Base<Asset>()
      .Constructor<>()
      .Property("vertexCount", &Mesh::GetVertexCount)
      .Property("subMeshCount", &Mesh::GetSubMeshCount, &Mesh::SetSubMeshCount)
      .Property("bounds", &Mesh::GetBounds, &Mesh::SetBounds)
      .Method("Clear", [](Mesh& mesh) { mesh.Edit().Clear(); })
      .Method("RecalculateBounds", [](Mesh& mesh) { mesh.EditShape(); })
      .Method("RecalculateNormals", &Mesh::RecalculateNormals)
      .Method("CombineMeshes(combine, mergeSubMeshes, useMatrices)",
              [](Mesh& mesh, const std::vector<CombineInstance>& combine,
                 std::optional<bool> mergeSubMeshes, std::optional<bool> useMatrices) {
                mesh.CombineMeshes(combine, mergeSubMeshes.value_or(true),
                                   useMatrices.value_or(true));
              });
  DescribeGeometry(c);
  DescribeBlendShapes(c);
}

// Copies only the lists and the bounds. The copy creates GPU objects of its own at its first Bind.
Ref<Object> Mesh::Clone() const {
  const Ref<Mesh> copy = Make<Mesh>();
  copy->SetName(GetName() + "(Clone)");
  copy->data_ = data_;
  copy->bounds_ = bounds_;
  return copy;
}

MeshData& Mesh::Edit() {
  unsent_ = Unsent::Everything;
  return EditShape();
}

MeshData& Mesh::EditShape() {
  // Relies on the order Nothing, Shape, Everything: a shape edit after a full one must not lower
  // what is still to be sent.
  unsent_ = std::max(unsent_, Unsent::Shape);
  // Bounds set by hand go as well, so SetBounds has to come after the edits.
  bounds_.reset();
  ++version_;
  return data_;
}

int Mesh::GetSubMeshCount() const { return std::max(1, static_cast<int>(data_.subMeshes.size())); }

SubMesh Mesh::GetSubMesh(int index) const {
  const std::size_t indexCount = data_.indices.size();
  if (index < 0 || index >= GetSubMeshCount()) return {};
  if (data_.subMeshes.empty()) return {0, static_cast<std::uint32_t>(indexCount)};
  const SubMesh& subMesh = data_.subMeshes[index];
  // Edits can leave a range that no longer fits the indices, so it is checked at each read and
  // given as empty if it runs over. Adding as size_t keeps the sum from wrapping at 32 bits where
  // that type is wider.
  return std::size_t{subMesh.firstIndex} + subMesh.indexCount <= indexCount ? subMesh : SubMesh();
}

// The span looks into the index list and lasts until that changes. A missing sub-mesh gives the
// range 0, 0, which is valid even for an empty list.
std::span<const std::uint32_t> Mesh::GetIndices(int subMesh) const {
  const SubMesh range = GetSubMesh(subMesh);
  return std::span(data_.indices).subspan(range.firstIndex, range.indexCount);
}

void Mesh::SetSubMeshCount(int count) {
  Require(count >= 1 && count <= kMaxSubMeshes, "A mesh has from 1 to {0} sub-meshes, not {1}",
          kMaxSubMeshes, count);
  // Writes down the implied single sub-mesh before the list grows. With 36 indices and a count of
  // 3, the first keeps all 36 and the others are empty; without this, all three would be empty.
  if (data_.subMeshes.empty()) data_.subMeshes.push_back(GetSubMesh(0));
  Edit().subMeshes.resize(count);
}

void Mesh::SetTriangles(std::span<const std::uint32_t> indices, int subMesh) {
  Require(subMesh >= 0 && subMesh < GetSubMeshCount(), "There is no sub-mesh {0}", subMesh);
  // Built aside, because the parts are read from the list being replaced. With sub-meshes of 6 and
  // 3 indices, giving the first 9 makes the ranges 0, 9 and 9, 3. Indices outside every range are
  // dropped.
  std::vector<std::uint32_t> joined;
  std::vector<SubMesh> ranges;
  for (int i = 0; i < GetSubMeshCount(); ++i) {
    const auto part = i == subMesh ? indices : GetIndices(i);
    ranges.push_back({static_cast<std::uint32_t>(joined.size()),
                      static_cast<std::uint32_t>(part.size()),
                      i == subMesh ? MeshTopology::Triangles : GetSubMesh(i).topology});
    joined.insert(joined.end(), part.begin(), part.end());
  }
  Edit().indices = std::move(joined);
  data_.subMeshes = std::move(ranges);
}

bool Mesh::IsValid() const {
  // The largest index speaks for all. The empty case comes first, since max needs at least one
  // item.
  return data_.indices.empty() || std::ranges::max(data_.indices) < data_.positions.size();
}

int Mesh::FindBlendShape(std::string_view name) const {
  const auto shape = std::ranges::find(data_.blendShapes, name, &BlendShape::name);
  return shape == data_.blendShapes.end() ? -1
                                          : static_cast<int>(shape - data_.blendShapes.begin());
}

// Stores the result although it is const, so two threads must not make the first call at once.
// Vertices that no triangle uses count too.
Bounds Mesh::GetBounds() const {
  if (bounds_) return *bounds_;
  if (data_.positions.empty()) return {};
  // Starting from a vertex and not from zero keeps the origin out of the box of a mesh that lies
  // away from it.
  Vector3 min = data_.positions[0], max = min;
  for (const Vector3& position : data_.positions) {
    for (int axis = 0; axis < 3; ++axis) {
      min[axis] = std::min(min[axis], position[axis]);
      max[axis] = std::max(max[axis], position[axis]);
    }
  }
  return bounds_.emplace(Bounds::FromMinMax(min, max));
}

void Mesh::SetBounds(Bounds bounds) {
  bounds_ = bounds;
  // Raises the version but leaves unsent_ alone, as bounds are not sent to the GPU.
  ++version_;
}

void Mesh::RecalculateNormals() {
  // Has to come first, because the loop below looks up positions without checking.
  Require(IsValid(), "The mesh has an index beyond its {0} vertices", GetVertexCount());
  const std::vector<Vector3>& positions = data_.positions;
  std::vector<Vector3>& normals = EditShape().normals;
  // If the mesh had no normals, this changes the layout, and Upload then takes the full way in
  // spite of EditShape.
  normals.assign(positions.size(), Vector3(0));
  for (int subMesh = 0; subMesh < GetSubMeshCount(); ++subMesh) {
    if (GetSubMesh(subMesh).topology != MeshTopology::Triangles) continue;
    for (auto rest = GetIndices(subMesh); rest.size() >= 3; rest = rest.subspan(3)) {
      const Vector3& corner = positions[rest[0]];
      // The length is twice the triangle's area, so large triangles count for more: legs of 2 and
      // 1 at a right angle weigh 2, legs of 1 and 1 weigh 1.
      const Vector3 weighted = Cross(positions[rest[1]] - corner, positions[rest[2]] - corner);
      for (std::uint32_t index : rest.first(3)) normals[index] += weighted;
    }
  }
  // Small triangles give sums far shorter than what Normalized takes for a direction.
  for (Vector3& normal : normals) {
    // A vertex without any triangle of some area keeps a zero normal, and is not divided by zero.
    if (const float length = Magnitude(normal); length > 0) normal /= length;
  }
}

bool Mesh::Bind() {
  if (!vertexArray_) {
    vertexArray_.Create(GpuObject::Kind::VertexArray);
    vertexBuffer_.Create(GpuObject::Kind::Buffer);
    indexBuffer_.Create(GpuObject::Kind::Buffer);
    // New buffers are empty, whatever was sent to earlier ones.
    unsent_ = Unsent::Everything;
  }
  // Must precede Upload, which records the attributes and the index buffer in the bound vertex
  // array.
  glBindVertexArray(vertexArray_.Get());
  if (unsent_ != Unsent::Nothing) Upload();
  return drawable_;
}

void Mesh::OnDestroyed() {
  vertexArray_.Reset();
  vertexBuffer_.Reset();
  indexBuffer_.Reset();
}

void Mesh::Upload() {
  const auto attributes = ListAttributes(data_);
  const std::size_t layout = GetLayout(attributes);
  // A shape edit that adds a vertex or a list moves the offsets, so it needs the full way. An
  // equal layout means an equal vertex count, so the indices need no new check.
  const bool shapeOnly = unsent_ == Unsent::Shape && layout == sentLayout_;
  // Cleared before the check, so a broken mesh is reported once for each edit and not at every
  // Bind.
  unsent_ = Unsent::Nothing;
  sentLayout_ = layout;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
  if (shapeOnly) {
    // After a failed full upload the buffer has no matching room, so nothing is written until a
    // full one succeeds.
    if (drawable_) FillBoundBuffer(std::span(attributes).first(kShapeAttributes));
    return;
  }
  drawable_ = IsValid();
  if (!drawable_) {
    Log::Error("The mesh \"{0}\" has an index beyond its {1} vertices", GetName(),
               GetVertexCount());
    return;
  }
  LayOutBoundBuffer(attributes);
  FillBoundBuffer(attributes);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.indices.size() * sizeof(std::uint32_t),
               data_.indices.data(), GL_DYNAMIC_DRAW);
}

}  // namespace velto
