/*
 * Builds a template hierarchy out of a glTF file. Each import makes one builder, which creates an
 * object for each node reached from the roots, then adds the renderers and last the clips. The
 * later passes work from two lists indexed by node, the objects and their paths, which the first
 * pass fills, so the passes cannot change places. Meshes, materials, textures and clips go to the
 * import context as sub-assets on the way.
 */
#include "velto/animation/gltf/GltfImporter.h"

#include <glm/gtc/quaternion.hpp>

#include "velto/animation/Animation.h"
#include "velto/animation/gltf/GltfClip.h"
#include "velto/animation/gltf/GltfMaterials.h"
#include "velto/animation/gltf/GltfMesh.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr std::size_t kMaxNodes = 20'000;

Vector3 VectorAt(const std::vector<double>& numbers, std::size_t first = 0) {
  return Vector3(numbers[first], numbers[first + 1], numbers[first + 2]);
}

// Takes the pose from the matrix if there is one. A separate translation, rotation or scale then
// replaces its part.
void Place(const tinygltf::Node& node, Transform& transform) {
  Vector3 position(0);
  Quaternion rotation;
  Vector3 scale = kOne;
  if (node.matrix.size() == 16) {
    // The matrix is stored column by column: numbers 0, 4 and 8 start the axes, and 12 starts the
    // position.
    glm::mat3 axes(VectorAt(node.matrix, 0), VectorAt(node.matrix, 4), VectorAt(node.matrix, 8));
    position = VectorAt(node.matrix, 12);
    scale = {Magnitude(axes[0]), Magnitude(axes[1]), Magnitude(axes[2])};
    // A rotation cannot hold a mirroring, so the x scale takes the sign of the determinant. Axes
    // (-2,0,0), (0,1,0), (0,0,1) give the scale (-2,1,1), and dividing by it leaves no rotation.
    scale.x *= Sign(Dot(Cross(axes[0], axes[1]), axes[2]));
    for (int i = 0; i < 3; ++i) axes[i] /= scale[i];
    rotation = glm::quat_cast(axes);
  }
  if (node.translation.size() == 3) position = VectorAt(node.translation);
  if (node.rotation.size() == 4) {
    // The file stores x, y, z, w, while the constructor takes w first.
    rotation = Quaternion(static_cast<float>(node.rotation[3]), VectorAt(node.rotation));
  }
  if (node.scale.size() == 3) scale = VectorAt(node.scale);
  Require(IsFinite(position) && IsFinite(scale), "the node \"{0}\" is not finite", node.name);
  // The scale is passed on as it is, since mirroring x does not change a scale along the axes.
  transform.SetLocalPose(FromGltf(position), FromGltf(Normalized(rotation)), scale);
}

// A file that names no default scene gets its first one. Without scenes, the roots are the nodes
// that no other node lists as a child.
std::vector<int> FindRootNodes(const tinygltf::Model& model) {
  if (!model.scenes.empty()) {
    return GltfFile::At(model.scenes, std::max(model.defaultScene, 0), "scene").nodes;
  }
  std::set<int> children;
  for (const auto& node : model.nodes) children.insert(node.children.begin(), node.children.end());
  std::vector<int> roots;
  for (int i = 0; i < std::ssize(model.nodes); ++i) {
    if (!children.contains(i)) roots.push_back(i);
  }
  return roots;
}

class ModelBuilder {
 public:
  explicit ModelBuilder(ImportContext& context)
      : context_(context), file_(context), model_(file_.GetModel()), materials_(file_, context) {}

  Ref<SceneObject> Build() {
    Require(model_.nodes.size() <= kMaxNodes, "it has more than {0} nodes", kMaxNodes);
    objects_.resize(model_.nodes.size());
    paths_.resize(model_.nodes.size());
    const Ref<SceneObject> root = SceneObject::CreateTemplate(context_.GetName());
    AddNodes(FindRootNodes(model_), *root, "");
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      if (objects_[i] && model_.nodes[i].mesh != -1) AddRenderer(model_.nodes[i], *objects_[i]);
    }
    if (!model_.animations.empty()) AddClips(root->AddComponent<Animation>());
    return root;
  }

 private:
  // Creating an object refuses a hierarchy that is too deep.
  void AddNodes(const std::vector<int>& indices, SceneObject& parent, const std::string& prefix) {
    // Names only have to differ among siblings, which is enough to make each path unique.
    UniqueNames names;
    for (const int index : indices) {
      const tinygltf::Node& node = GltfFile::At(model_.nodes, index, "node");
      // This also ends a loop: a node that lists its own ancestor as a child is refused before the
      // recursion goes on.
      Require(!objects_[index], "node {0} is in the hierarchy twice", index);
      SceneObject& object =
          SceneObject::Create(names.Take(node.name, "Node", index), &parent.GetTransform());
      objects_[index] = &object;
      paths_[index] = prefix + object.GetName();
      // Each path repeats those of its ancestors, so deep nesting with long names adds up quickly.
      file_.Charge(paths_[index].size());
      Place(node, object.GetTransform());
      AddNodes(node.children, object, paths_[index] + "/");
    }
  }

  const GltfMesh& GetMesh(const tinygltf::Node& node) {
    // The bind poses are part of the mesh, so a mesh used with two skins is read once for each. A
    // new entry holds a null mesh until it is read.
    GltfMesh& mesh = meshes_[{node.mesh, node.skin}];
    if (mesh.mesh) return mesh;
    const tinygltf::Mesh& source = GltfFile::At(model_.meshes, node.mesh, "mesh");
    mesh = GltfMesh::Read(
        file_, source, node.skin == -1 ? nullptr : &GltfFile::At(model_.skins, node.skin, "skin"));
    context_.AddSubAsset(meshNames_.Take(source.name, "Mesh", node.mesh), mesh.mesh);
    return mesh;
  }

  void AddRenderer(const tinygltf::Node& node, SceneObject& object) {
    const GltfMesh& mesh = GetMesh(node);
    const MeshData& data = mesh.mesh->GetData();
    // Without sub-meshes, as when all primitives are points, the object gets no renderer.
    if (mesh.materials.empty()) return;
    // Nodes may share a mesh, but each has its own lists of materials, bones and weights, so each
    // is charged.
    file_.Charge(sizeof(void*) *
                 (mesh.materials.size() + data.bindPoses.size() + data.blendShapes.size()));
    if (node.skin == -1 && data.blendShapes.empty()) {
      object.AddComponent<MeshRenderer>().SetSharedMesh(mesh.mesh.Get());
    } else {
      auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
      renderer.SetSharedMesh(mesh.mesh.Get());
      SetShapeWeights(node, renderer);
      // GetMesh has already checked both the mesh and the skin index of this node.
      if (node.skin != -1) SetBones(model_.skins[node.skin], renderer);
    }

    std::vector<Ref<Material>> materials;
    for (const int index : mesh.materials) materials.push_back(materials_.Get(index));
    object.GetComponent<Renderer>()->SetSharedMaterials(std::move(materials));
  }

  void SetShapeWeights(const tinygltf::Node& node, SkinnedMeshRenderer& renderer) const {
    // The node's own weights go before the mesh's defaults. A weight of 0.5 becomes 50, and
    // weights beyond the last shape are ignored.
    const auto& weights = node.weights.empty() ? model_.meshes[node.mesh].weights : node.weights;
    const auto& shapes = renderer.GetSharedMesh()->GetData().blendShapes;
    for (int i = 0; i < std::ssize(weights) && i < std::ssize(shapes); ++i) {
      renderer.SetBlendShapeWeight(i, static_cast<float>(weights[i]) * kFullShapeWeight);
    }
  }

  void SetBones(const tinygltf::Skin& skin, SkinnedMeshRenderer& renderer) const {
    std::vector<Handle<Transform>> bones;
    for (const int joint : skin.joints) {
      SceneObject* bone = GltfFile::At(objects_, joint, "node");
      // A joint outside the scene keeps its place as a null, since vertices and bind poses refer
      // to bones by position.
      bones.emplace_back(bone ? &bone->GetTransform() : nullptr);
    }
    if (!bones.empty()) renderer.SetRootBone(bones.front().Get());
    renderer.SetBones(std::move(bones));
  }

  // It waits to be told, since an animator above it usually has the say.
  void AddClips(Animation& player) {
    player.SetPlayingAutomatically(false);
    UniqueNames names;
    for (std::size_t i = 0; i < model_.animations.size(); ++i) {
      const Ref<AnimationClip> clip = ReadGltfClip(file_, model_.animations[i], paths_);
      context_.AddSubAsset(names.Take(model_.animations[i].name, "Clip", i), clip);
      player.AddClip(*clip, clip->GetName());
      if (i == 0) player.SetClip(clip.Get());
    }
  }

  ImportContext& context_;
  GltfFile file_;
  // Refers into file_, so it has to be declared after it.
  const tinygltf::Model& model_;
  GltfMaterials materials_;
  std::map<std::pair<int, int>, GltfMesh> meshes_;  // by mesh and skin
  UniqueNames meshNames_;
  std::vector<SceneObject*> objects_;  // for each node; null when it is not in the scene
  std::vector<std::string> paths_;
};

Ref<Object> ImportModel(ImportContext& context) { return ModelBuilder(context).Build(); }

}  // namespace

void AddGltfImporter() {
  Importer::Add<SceneObject, AnimationClip, Mesh, Material, Texture2D>({".gltf", ".glb"},
                                                                       &ImportModel);
}

}  // namespace velto
