/*
 * Reads a glTF mesh and its primitives into a single mesh whose vertex lists are shared by all
 * sub-meshes. The bind poses and blend shapes are set up first, then each primitive appends its
 * vertices, its shapes' offsets and its indices behind those of the primitives before it.
 * Positions, directions, winding and texture coordinates are converted to the engine's conventions
 * on the way.
 */
#include "velto/animation/gltf/GltfMesh.h"

#include <algorithm>
#include <numeric>

namespace velto {
namespace {

using Attributes = std::map<std::string, int>;
using Indices = std::vector<std::uint32_t>;

// More than a vertex takes with all of its lists.
constexpr std::size_t kVertexBytes = 96;

// The line modes are consecutive numbers: 1 for lines, 2 for a loop and 3 for a strip.
bool AreLines(int mode) { return mode >= TINYGLTF_MODE_LINE && mode <= TINYGLTF_MODE_LINE_STRIP; }

// Separate lines use each point once, while strips and loops share them. The loop 0 1 2 is closed
// to 0 1 2 0 and gives 0-1, 1-2 and 2-0.
Indices ToLines(Indices points, int mode) {
  if (mode == TINYGLTF_MODE_LINE_LOOP) points.push_back(points.front());
  Indices lines;
  for (std::size_t i = 1; i < points.size(); i += mode == TINYGLTF_MODE_LINE ? 2 : 1) {
    lines.insert(lines.end(), {points[i - 1], points[i]});
  }
  return lines;
}

// The file's corners run anticlockwise, and ours clockwise.
Indices ToTriangles(const Indices& points, int mode) {
  Require(mode >= TINYGLTF_MODE_TRIANGLES && mode <= TINYGLTF_MODE_TRIANGLE_FAN,
          "there is no primitive mode {0}", mode);
  Indices corners;
  // The last two corners are swapped to turn the winding, so the triangle 0 1 2 becomes 0 2 1. In
  // a strip each odd triangle already runs the other way and is left alone: 0 1 2 3 gives 0 2 1
  // and 1 2 3.
  for (std::size_t i = 2; i < points.size(); i += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
    const std::uint32_t first = points[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i - 2];
    const bool isTurned = mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1;
    corners.insert(corners.end(), {first, points[i - isTurned], points[i - !isTurned]});
  }
  return corners;
}

Vector3 ToVector3(const float* v) { return FromGltf(Vector3(v[0], v[1], v[2])); }
// Mirroring changes the handedness of the tangent frame, so w changes its sign along with x.
Vector4 ToTangent(const float* v) { return {ToVector3(v), -v[3]}; }
// The file counts v from the top of the image, so 0.25 becomes 0.75.
Vector2 ToUv(const float* v) { return {v[0], 1 - v[1]}; }

// Mirrors x on both sides of the matrix. Numbers in just one of the first row and first column
// change sign; the corner they share would change twice, so it stays.
Matrix4x4 ToMatrix(const float* v) {
  Matrix4x4 matrix;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      matrix[column][row] =
          (column == 0) != (row == 0) ? -v[4 * column + row] : v[4 * column + row];
    }
  }
  return matrix;
}

// Appends one primitive to a mesh. A list that only some primitives have is padded for the others.
class PrimitiveReader {
 public:
  PrimitiveReader(GltfFile& file, const tinygltf::Primitive& primitive, MeshData& mesh)
      : file_(file), primitive_(primitive), mesh_(mesh), first_(mesh.positions.size()) {
    // Throws if there are no positions, so the caller skips such primitives.
    const int positions = primitive.attributes.at("POSITION");
    count_ = GltfFile::At(file.GetModel().accessors, positions, "accessor").count;
  }

  void Read() {
    const Attributes& attributes = primitive_.attributes;
    // Positions come first, since reading them proves that count_ matches real data before it is
    // used to charge for the other lists.
    Append(attributes, "POSITION", 3, ToVector3, mesh_.positions);
    file_.Charge(count_ * (kVertexBytes + mesh_.blendShapes.size() * 2 * sizeof(Vector3)));
    Append(attributes, "NORMAL", 3, ToVector3, mesh_.normals);
    Append(attributes, "TANGENT", 4, ToTangent, mesh_.tangents);
    Append(attributes, "TEXCOORD_0", 2, ToUv, mesh_.uv);
    Append(attributes, "TEXCOORD_1", 2, ToUv, mesh_.uv2);
    ReadColors();
    ReadBlendShapes();
    if (!mesh_.bindPoses.empty()) ReadBoneWeights();
    ReadIndices();
  }

 private:
  // Empty when the primitive does not have it.
  std::vector<float> ReadAttribute(const Attributes& attributes, const char* name, int width) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::vector<float> numbers = file_.ReadFloats(found->second, width);
    Require(numbers.size() == count_ * width, "{0} does not have one item for each position", name);
    return numbers;
  }

  // Keeps a list either empty or as long as the positions. If a first primitive has 4 vertices
  // without the attribute and a second has 3 with it, the list grows to 7: the first 4 are padding
  // and the rest are read. A later primitive that lacks it gets padding too.
  template <class T, class F>
  void Append(const Attributes& attributes, const char* name, int width, F convert,
              std::vector<T>& list, T padding = {}) {
    const std::vector<float> numbers = ReadAttribute(attributes, name, width);
    if (numbers.empty() && list.empty()) return;
    list.resize(first_ + count_, padding);
    for (std::size_t i = 0; i < numbers.size() / width; ++i) {
      list[first_ + i] = convert(&numbers[i * width]);
    }
  }

  void ReadColors() {
    const auto found = primitive_.attributes.find("COLOR_0");
    const bool hasAlpha =
        found != primitive_.attributes.end() && file_.GetWidthOf(found->second) == 4;
    const auto convert = [&](const float* v) {
      return Color32(FromGltf(Color(v[0], v[1], v[2], hasAlpha ? v[3] : 1)));
    };
    Append(primitive_.attributes, "COLOR_0", hasAlpha ? 4 : 3, convert, mesh_.colors,
           Color32(Color::White()));
  }

  void ReadBlendShapes() {
    static const Attributes kNone;
    for (std::size_t i = 0; i < mesh_.blendShapes.size(); ++i) {
      // The shapes are counted on the first primitive, so others may have fewer targets. Theirs
      // then read as empty and are padded.
      const Attributes& target = i < primitive_.targets.size() ? primitive_.targets[i] : kNone;
      BlendShape& shape = mesh_.blendShapes[i];
      Append(target, "POSITION", 3, ToVector3, shape.positions);
      Append(target, "NORMAL", 3, ToVector3, shape.normals);
      // Positions are filled up even if no target gives them, while a shape's normals may stay
      // empty.
      shape.positions.resize(first_ + count_);
    }
  }

  void ReadBoneWeights() {
    const std::vector<float> joints = ReadAttribute(primitive_.attributes, "JOINTS_0", 4);
    const std::vector<float> weights = ReadAttribute(primitive_.attributes, "WEIGHTS_0", 4);
    // Joints and weights are only of use together. The list stays empty until a primitive has
    // both, and from then on it is padded.
    if (joints.empty() || weights.empty()) {
      if (!mesh_.boneWeights.empty()) mesh_.boneWeights.resize(first_ + count_, kFirstBone);
      return;
    }
    // Pads for the earlier primitives that had no weights, so that the new ones start at first_.
    mesh_.boneWeights.resize(first_, kFirstBone);
    for (std::size_t i = 0; i < joints.size(); i += 4) {
      mesh_.boneWeights.push_back(ToBoneWeight(&joints[i], &weights[i]));
    }
  }

  BoneWeight ToBoneWeight(const float* joints, const float* weights) const {
    // Weights are divided by their total: 2, 2, 0, 0 becomes 0.5, 0.5, 0, 0. A vertex without any
    // weight follows the first bone.
    const float total = weights[0] + weights[1] + weights[2] + weights[3];
    if (total <= 0) return kFirstBone;
    BoneWeight result;
    for (int i = 0; i < 4; ++i) {
      // An unused slot may hold any joint number, so it is skipped before the joint is checked.
      if (weights[i] <= 0) continue;
      result.bones[i] = TruncateToInt(joints[i]);
      // There is one bind pose for each joint, so this lookup serves only as a range check.
      GltfFile::At(mesh_.bindPoses, result.bones[i], "joint");
      result.weights[i] = weights[i] / total;
    }
    return result;
  }

  void ReadIndices() {
    // Without indices, the vertices are used in their order.
    Indices points(count_);
    std::iota(points.begin(), points.end(), 0);
    if (primitive_.indices != -1) points = file_.ReadIndices(primitive_.indices);
    for (std::uint32_t& point : points) {
      // Checked before the shift, so that a primitive cannot reach the vertices of another. With 4
      // vertices before it, index 2 becomes 6.
      Require(point < count_, "there is no vertex {0}", point);
      point += static_cast<std::uint32_t>(first_);
    }

    const bool areLines = AreLines(primitive_.mode);
    points = areLines ? ToLines(points, primitive_.mode) : ToTriangles(points, primitive_.mode);
    file_.Charge(points.size() * sizeof points[0]);
    // The start is the length of the index list, so this has to come before the insertion.
    mesh_.subMeshes.push_back({static_cast<std::uint32_t>(mesh_.indices.size()),
                               static_cast<std::uint32_t>(points.size()),
                               areLines ? MeshTopology::Lines : MeshTopology::Triangles});
    mesh_.indices.insert(mesh_.indices.end(), points.begin(), points.end());
  }

  static constexpr BoneWeight kFirstBone{.weights = {1}};

  GltfFile& file_;
  const tinygltf::Primitive& primitive_;
  MeshData& mesh_;
  std::size_t first_;
  std::size_t count_;
};

std::vector<Matrix4x4> ReadBindPoses(GltfFile& file, const tinygltf::Skin& skin) {
  constexpr int kWidth = 16;
  file.Charge(skin.joints.size() * sizeof(Matrix4x4));
  std::vector<Matrix4x4> poses(skin.joints.size());
  if (skin.inverseBindMatrices == -1) return poses;
  const std::vector<float> numbers = file.ReadFloats(skin.inverseBindMatrices, kWidth);
  // More matrices than joints are allowed; the surplus is ignored.
  Require(numbers.size() >= poses.size() * kWidth, "a skin has more joints than bind matrices");
  for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = ToMatrix(&numbers[i * kWidth]);
  return poses;
}

}  // namespace

GltfMesh GltfMesh::Read(GltfFile& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin) {
  GltfMesh result{Make<Mesh>()};
  MeshData& data = result.mesh->Edit();
  // The primitives look at the bind poses and the blend shapes to know what to read, so both must
  // be there before the loop.
  if (skin) data.bindPoses = ReadBindPoses(file, *skin);
  for (std::string& name : GetBlendShapeNames(mesh)) data.blendShapes.push_back({std::move(name)});

  bool lacksNormals = false;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    // A skipped primitive adds neither a sub-mesh nor a material, which keeps the two lists in
    // step.
    if (primitive.mode == TINYGLTF_MODE_POINTS || !primitive.attributes.contains("POSITION"))
      continue;
    PrimitiveReader(file, primitive, data).Read();
    result.materials.push_back(primitive.material);
    lacksNormals = lacksNormals || !primitive.attributes.contains("NORMAL");
  }
  // A single primitive without normals is enough, since its part of the list holds at most
  // padding.
  if (lacksNormals) result.mesh->RecalculateNormals();
  return result;
}

// The format has no place for the names, so exporters put them among the extras.
std::vector<std::string> GetBlendShapeNames(const tinygltf::Mesh& mesh) {
  const std::size_t count = mesh.primitives.empty() ? 0 : mesh.primitives.front().targets.size();
  const tinygltf::Value* given =
      mesh.extras.Has("targetNames") ? &mesh.extras.Get("targetNames") : nullptr;
  UniqueNames unique;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    // The list of names may be shorter than the number of shapes; the others get a made-up name.
    const bool isGiven = given && i < given->ArrayLen();
    names.push_back(
        unique.Take(isGiven ? given->Get(static_cast<int>(i)).Get<std::string>() : "", "Shape", i));
  }
  return names;
}

}  // namespace velto
