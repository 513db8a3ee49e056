// The main-root build: a root template by use type, with every element's skinned mesh combined into
// one renderer bound to the root's bones.
#include "character/customise/CustomizeCharacter.h"
#include "character/customise/Fetch.h"
#include "scripting/core/GLog.h"
#include "velto/animation/Animator.h"
#include "velto/core/Error.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr const char* kRendererName = "RenderGameobject";
constexpr const char* kModelChild = "model";

// What the elements give the combined renderer, in element order.
struct Combination {
  // AddElement appends to all three lists in the same element order; they must stay in step, since
  // the combined mesh finds its bones and materials by position.
  std::vector<CombineInstance> meshes;
  std::vector<Handle<Transform>> bones;
  std::vector<Ref<Material>> materials;
};

// As many bones as the mesh has bind poses, so that later elements stay bound right; a name that
// the root lacks leaves its slot empty.
void AppendBones(const CustomizationElementConfig& element, const Mesh& mesh,
                 const std::vector<Handle<Transform>>& rootBones,
                 std::vector<Handle<Transform>>& bones) {
  const std::size_t count = mesh.GetData().bindPoses.size();
  bool reported = false;
  // Runs over the bind poses, not the names: a mesh with 3 bind poses and 2 names still adds 3
  // slots, the last one empty, so the next element starts at slot 3.
  for (std::size_t i = 0; i < count; ++i) {
    Handle<Transform> found;
    if (i < element.BoneNames.size()) {
      for (const Handle<Transform>& bone : rootBones) {
        // The first bone of that name wins, in the order the root listed them. Bones destroyed
        // since the list was made are skipped.
        if (bone && bone->GetName() == element.BoneNames[i]) {
          found = bone;
          break;
        }
      }
    }
    // One error per element is enough, however many of its bones are missing.
    if (!found && !reported) {
      reported = true;
      GLog::LogError("The element {0} has no bone {1} in the root", element.Name,
                     i < element.BoneNames.size() ? element.BoneNames[i] : "");
    }
    bones.push_back(found);
  }
}

// One element's share, or false to abandon the combine.
bool AddElement(const Ref<CustomizationElementConfig>& element, const std::string& path,
                const std::vector<Handle<Transform>>& rootBones, CharaterUseType useType,
                Combination& combination) {
  if (!element) {
    GLog::LogError("The element configuration {0} is missing", path);
    return false;
  }
  // An element without a template also abandons the combine, but logs nothing here.
  if (!element->ElementTemplate) return false;
  SceneObject* part = nullptr;
  try {
    part = &Instantiate(*element->ElementTemplate);
  } catch (const std::exception& exception) {
    GLog::LogException(exception);
    return false;
  }
  const auto* skinned = part->GetComponent<SkinnedMeshRenderer>();
  Mesh* mesh = skinned ? skinned->GetSharedMesh() : nullptr;
  if (mesh && !mesh->IsValid()) {
    GLog::LogError("The element {0} has a mesh with an index beyond its vertices", element->Name);
    // Treated like a missing mesh from here on, so the temporary part is still destroyed below and
    // the result is false.
    mesh = nullptr;
  }
  if (mesh) {
    combination.meshes.push_back({mesh, 0, element->SmrLocalToWorldMatrix});
    AppendBones(*element, *mesh, rootBones, combination.bones);
    const auto& materials = element->GetMaterials(useType);
    combination.materials.insert(combination.materials.end(), materials.begin(), materials.end());
  }
  // The part was instantiated only to reach its mesh and must not stay in the scene. The return
  // below compares the pointer and does not read the mesh.
  DestroyImmediate(part);
  return mesh != nullptr;
}

SceneObject& AddRenderer(SceneObject& root, Combination& combination) {
  Transform* model = nullptr;
  // Only direct children are searched, and one already marked for destruction is passed over.
  // Without a "model" child, the renderer hangs from the root itself.
  for (SceneObject* child : root.GetChildren()) {
    if (child->GetName() == kModelChild && !child->IsDoomed()) {
      model = &child->GetTransform();
      break;
    }
  }
  SceneObject& object = SceneObject::Create(kRendererName, model ? model : &root.GetTransform());
  object.SetLayer(root.GetLayer());  // so that the cameras that see the character see its body
  object.GetTransform().SetLocalPose(Vector3(0), Quaternion(1, 0, 0, 0), Vector3(1));
  auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
  const auto mesh = Make<Mesh>();
  mesh->CombineMeshes(combination.meshes, false, false);
  renderer.SetSharedMesh(mesh.Get());
  // Bones and materials are moved out, so the combination is spent after this call.
  renderer.SetBones(std::move(combination.bones));
  renderer.SetSharedMaterials(std::move(combination.materials));
  // Without an Animator, the renderer's root bone is left unset.
  if (auto* animator = root.GetComponent<Animator>())
    renderer.SetRootBone(animator->GetBoneTransform(HumanoidBone::Hips));
  mesh->EditShape();  // measures the bounds anew
  return object;
}

}  // namespace

Task CustomizeCharacter::GenMeshInEditor(std::string configPath, std::string name,
                                         Ref<CustomizationCharacterConfig> config,
                                         CharaterUseType useType,
                                         std::function<void(SceneObject*)> callback) {
  auto entry = std::make_shared<CharacterCacheInfo>();
  entry->ConfigPath = configPath;
  entry->Configuration = name;
  entry->UseType = useType;
  // LoadPlain passes on the configuration it has loaded; otherwise it is fetched here.
  if (!config) {
    auto [load, arrived] = Fetch<CustomizationCharacterConfig>(configPath);
    co_await load;
    config = *arrived;
  }
  if (!config) {
    GLog::LogError("CustomizationCharacterConfig {0}  NULL!!", configPath);
    // Ends without the callback, as the other early exits do; LoadMainRoot reads the absent result
    // as a failure.
    co_return;
  }
  const std::string rootPath = config->GetMainRootTemplate(useType);
  auto [load, rootTemplate] = Fetch<SceneObject>(rootPath);
  co_await load;
  Handle<SceneObject> root;
  if (!*rootTemplate) {
    Log::Error("Load Mainroot ERROR  : {0}", rootPath);
  } else {
    root = Copy(**rootTemplate);
  }
  if (!root) co_return;
  // Runs before Combine, which copies the root for the cache, so effects attached by this pass are
  // part of the template.
  Task firstEffects = GenEffectToBone(root, name, config, nullptr);
  co_await std::move(firstEffects);

  // An unknown or empty name falls back to the variant at index 0. With no variants at all, an
  // empty one is used, so no elements are combined.
  const Configuration* chosen = name.empty() ? nullptr : config->FindLast(name);
  if (!chosen && !config->CharacterConfigurations.empty())
    chosen = &config->CharacterConfigurations.front();
  if (!chosen) GLog::LogError("CustomizationCharacterConfig {0} has no variants", configPath);
  const Configuration variant = chosen ? *chosen : Configuration();
  if (!Live(root)) co_return;

  std::vector<Handle<Transform>> rootBones;
  // Listed before Combine adds its renderer object, which is therefore not among the candidates.
  // Handles are used because bones may be destroyed while the elements load.
  for (Transform* bone : root->GetComponentsInChildren<Transform>()) rootBones.push_back(bone);
  Task combine = Combine(root, entry, variant, std::move(rootBones), useType);
  co_await std::move(combine);
  if (!Live(root)) co_return;
  // The lambda holds the handle and the callback by value, and tests the root again because it may
  // have been destroyed while the effects loaded.
  Task secondEffects = GenEffectToBone(root, name, config, [root, callback] {
    if (root && callback) callback(root.Get());
  });
  co_await std::move(secondEffects);
}

Task CustomizeCharacter::Combine(Handle<SceneObject> root,
                                 std::shared_ptr<CharacterCacheInfo> entry, Configuration variant,
                                 std::vector<Handle<Transform>> rootBones,
                                 CharaterUseType useType) {
  auto [load, elements] = FetchAll<CustomizationElementConfig>(variant.ElementPaths);
  co_await load;
  Combination combination;
  for (std::size_t i = 0; i < elements->size(); ++i) {
    // One failing element ends the combine before the renderer is added and the template kept, so
    // a partial set is neither shown nor cached.
    if (!AddElement((*elements)[i], variant.ElementPaths[i], rootBones, useType, combination))
      co_return;
    entry->ConfigElements.push_back((*elements)[i]);
  }
  // The root may have been destroyed during the fetch, and AddRenderer needs a live one.
  if (!Live(root)) co_return;
  AddRenderer(*root, combination);
  // Follows AddRenderer so that the cached copy has the combined body. The entry is moved away
  // here, with its element list complete.
  KeepAsTemplate(*root, std::move(entry));
  root->GetTransform().SetPosition(CustomizeCharacter::kParking);
}
