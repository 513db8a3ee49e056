// Dressing a character that exists: parts and materials, re-skins, and bone-attached effects.
#include <algorithm>

#include "battle/fighter/HeroComponentBase.h"
#include "character/customise/CustomizeCharacter.h"
#include "character/customise/Fetch.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "velto/core/Error.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// Scale left on a replaced object just before it is destroyed: a thousandth of full size, small
// but not zero.
constexpr float kReplacedScale = 0.001f;
// GetBoneEffect gives back an effect whose name contains this text; others are cleared by name but
// cannot be found through it.
constexpr std::string_view kFindableEffect = "tovark";
constexpr const char* kNoSkinnedRenderer = "NO SkinnedMeshRenderer on a customizable MODEL!";

// Holds handles instead of raw pointers, because the loops over a snapshot destroy objects as they
// go and may take later components with them. Test each handle again when its turn comes.
template <class T>
std::vector<Handle<T>> Snapshot(const std::vector<T*>& components) {
  return {components.begin(), components.end()};
}

// The first element with the name wins, and empty slots, such as those a failed load leaves, are
// passed over. The pointer is borrowed from the list and lasts no longer than the element it
// points to.
const CustomizationElementConfig* FindElement(const CustomizeCharacter::Elements& elements,
                                              std::string_view name) {
  for (const auto& element : elements) {
    if (element && element->Name == name) return element.Get();
  }
  return nullptr;
}

// Keeps the order of the elements, which decides the material slots: sets of two and one materials
// fill slots 0 and 1 from the first element and slot 2 from the second.
std::vector<Ref<Material>> JoinSimpleSets(const CustomizeCharacter::Elements& elements) {
  std::vector<Ref<Material>> joined;
  for (const auto& element : elements) {
    if (element)
      joined.insert(joined.end(), element->SimpleSharedMaterials.begin(),
                    element->SimpleSharedMaterials.end());
  }
  return joined;
}

// Each renderer named like an element takes that element's simple set; the others are left.
void DressBySimpleSets(const std::vector<Renderer*>& renderers,
                       const CustomizeCharacter::Elements& elements) {
  for (Renderer* renderer : renderers) {
    if (const auto* element = FindElement(elements, renderer->GetSceneObject().GetName()))
      renderer->SetSharedMaterials(element->SimpleSharedMaterials);
  }
}

// Puts a copy of the element's part where the renderer's object stands, and retires that object.
void ReplaceByPart(Renderer& renderer, const CustomizationElementConfig& element,
                   CharaterUseType useType) {
  Transform& old = renderer.GetTransform();
  // The copy goes under the old object's parent, so the old local pose, read while that parent
  // still holds, puts it in the same place.
  SceneObject& part = Instantiate(*element.ElementTemplate, old.GetParent());
  part.GetTransform().SetLocalPose(old.GetLocalPosition(), old.GetLocalRotation(),
                                   old.GetLocalScale());
  // The copy takes over the name, since elements are matched with renderers by object name and a
  // later re-skin looks for it again.
  part.SetName(renderer.GetSceneObject().GetName());
  // An element with neither set leaves the part in the materials of its template.
  if (!element.SimpleSharedMaterials.empty() || !element.SharedMaterials.empty()) {
    auto* meshRenderer = part.GetComponentInChildren<MeshRenderer>();  // never a skinned one
    Require(meshRenderer != nullptr, "The part of \"{0}\" has no mesh renderer", element.Name);
    meshRenderer->SetSharedMaterials(element.GetMaterials(useType));
  }
  // Detaching takes the old object out of the character at once, so that a search under the
  // character no longer meets both it and the part that has its name.
  old.SetParent(nullptr);
  old.SetLocalScale(Vector3(kReplacedScale));
  Destroy(&old.GetSceneObject());
}

}  // namespace

// Matches renderers with elements by object name. An element without a template changes materials
// alone; one with a template has the whole object replaced.
void CustomizeCharacter::ApplyRenderElements(SceneObject& object, const Elements& elements,
                                             CharaterUseType useType) {
  if (elements.empty()) return;
  // The list is fixed before the first replacement. Renderers of parts put in by this loop are not
  // visited, though they may carry an element's name and would otherwise be replaced again.
  for (const Handle<Renderer>& held : Snapshot(object.GetComponentsInChildren<Renderer>(true))) {
    Renderer* renderer = held.Get();
    // Passed over when an earlier replacement retired its object.
    if (!renderer || !Live(&renderer->GetSceneObject())) continue;
    const CustomizationElementConfig* element =
        FindElement(elements, renderer->GetSceneObject().GetName());
    if (!element) continue;
    if (!element->ElementTemplate) {
      renderer->SetSharedMaterials(element->GetMaterials(useType));
      continue;
    }
    // A part that fails is logged and the loop goes on, so one bad element does not stop the rest
    // of the character from being dressed.
    try {
      ReplaceByPart(*renderer, *element, useType);
    } catch (const std::exception& exception) {
      GLog::LogException(exception);
    }
  }
}

void CustomizeCharacter::RefreshElements(SceneObject& object, const Elements& elements) {
  const std::vector<Renderer*> renderers = object.GetComponentsInChildren<Renderer>(true);
  if (renderers.empty()) {
    Log::Error(kNoSkinnedRenderer);
    return;
  }
  // A lone renderer is one mesh for the whole character: its slots take the sets of all elements
  // joined, and its name is not compared.
  if (renderers.size() == 1) {
    renderers[0]->SetSharedMaterials(JoinSimpleSets(elements));
    return;
  }
  DressBySimpleSets(renderers, elements);
}

// With a dead object or an empty name or path there is nothing to load, and the callback is
// answered inside this call with the object as given. Otherwise the work goes to a coroutine and
// may end after this call returns.
void CustomizeCharacter::RefreshCutomization(SceneObject* object, std::string configPath,
                                             std::string configurationName, Done callback) {
  if (!Live(object) || configPath.empty() || configurationName.empty()) {
    callback(object);
    return;
  }
  Coroutines::Run(
      Reskin(object, std::move(configPath), std::move(configurationName), std::move(callback)));
}

// The object comes as a handle and the rest by value, because the coroutine outlives its caller
// and the character may be destroyed at each wait.
Task CustomizeCharacter::Reskin(Handle<SceneObject> object, std::string configPath,
                                std::string configurationName, Done callback) {
  if (!object) co_return;
  // A character known to the cache has its elements loaded already, so it is dressed without a
  // wait. This way skips GenEffectToBone and leaves the bone effects as they are.
  if (const auto entry = _cache.GetCacheCharacterByObject(configPath, configurationName, *object);
      entry && entry->GetLiveTemplate()) {
    const auto elements = entry->ConfigElements;
    RefreshElements(*object, elements);
    callback(object.Get());
    co_return;
  }
  auto [load, arrived] = Fetch<CustomizationCharacterConfig>(configPath);
  co_await load;
  const Ref<CustomizationCharacterConfig> config = *arrived;
  Elements elements;
  // A missing configuration or an unknown variant name leaves the elements empty, and the dressing
  // below is then skipped.
  if (const Configuration* variant = config ? config->FindFirst(configurationName) : nullptr) {
    auto [loadElements, fetched] = FetchAll<CustomizationElementConfig>(variant->ElementPaths);
    co_await loadElements;
    elements = std::move(*fetched);
  }
  // Both waits are over, so the object is tested again. If it is gone, or no configuration came,
  // the coroutine ends without the callback.
  if (!Live(object) || !config) co_return;
  if (!elements.empty()) {
    // Without a main root template, each renderer is dressed by its name; with one, a single
    // skinned mesh takes the joined sets.
    if (config->CharacterMainRootTemplate.empty()) {
      DressBySimpleSets(object->GetComponentsInChildren<Renderer>(true), elements);
    } else {
      auto* skinned = object->GetComponentInChildren<SkinnedMeshRenderer>();
      if (!skinned) {
        Log::Error(kNoSkinnedRenderer);
        co_return;
      }
      skinned->SetSharedMaterials(JoinSimpleSets(elements));
    }
  }
  // The callback travels as the completion, so it runs after the new effects have been loaded and
  // attached.
  Task effects = GenEffectToBone(object, configurationName, config,
                                 [object, callback] { callback(object.Get()); });
  co_await std::move(effects);
}

// Clears the effects of the former skin, then loads and attaches those of the named variant. The
// completion runs whether or not there was anything to attach.
Task CustomizeCharacter::GenEffectToBone(Handle<SceneObject> object, std::string name,
                                         Ref<CustomizationCharacterConfig> config,
                                         Completion completion) {
  // The set holds names, not objects, and is shared by all characters, so the search stays inside
  // this object's own hierarchy.
  if (!_skinEffect.empty() && object) {
    for (const Handle<Transform>& held :
         Snapshot(object->GetComponentsInChildren<Transform>(true))) {
      Transform* transform = held.Get();
      if (Live(transform) && _skinEffect.contains(transform->GetName()))
        Destroy(&transform->GetSceneObject());
    }
  }
  if (Live(object) && !name.empty() && config) {
    if (!object->GetComponent<HeroComponentBase>()) {
      GLog::LogError("CAN'T FIND HEROCOMPONENTBASE IN HERO: {0}", object->GetName());
    } else {
      const Configuration* chosen = nullptr;
      // The loop does not stop at a match: of several variants with this name, the last one that
      // has effects is used.
      for (const Configuration& variant : config->CharacterConfigurations) {
        if (variant.ConfiguarationName == name && !variant.SubEffect.empty()) chosen = &variant;
      }
      if (chosen) {
        const Configuration variant = *chosen;  // the configuration may change while we wait
        std::vector<std::string> paths;
        for (const EffectConfiguration& effect : variant.SubEffect)
          paths.push_back(effect.EffectPath);
        // Loaded as plain objects, so an asset of the wrong kind still fills its slot and
        // SpawnEffects can report it by path.
        auto [load, effects] = FetchAll<Object>(std::move(paths));
        co_await load;
        // A character destroyed meanwhile gets nothing; the completion runs all the same.
        if (Live(object)) SpawnEffects(*object, variant, *effects);
        if (completion) completion();
        co_return;
      }
    }
  }
  if (completion) completion();
}

// Pairs each loaded effect with the entry at the same index. The first failure ends the loop, and
// effects attached before it stay.
void CustomizeCharacter::SpawnEffects(SceneObject& object, const Configuration& variant,
                                      const std::vector<Ref<Object>>& effects) {
  const HeroComponentBase* hero = object.GetComponent<HeroComponentBase>();
  if (!hero) return;
  for (std::size_t i = 0; i < effects.size() && i < variant.SubEffect.size(); ++i) {
    if (!effects[i]) {
      GLog::LogError("Can't load a effect in hero: {0} ", object.GetName());
      return;
    }
    SceneObject* copy = nullptr;
    try {
      const auto* effect = Cast<SceneObject>(effects[i].Get());
      if (!effect) Fail("The effect {0} is no scene object", variant.SubEffect[i].EffectPath);
      copy = &Instantiate(*effect);
    } catch (const std::exception& exception) {
      GLog::LogException(exception);
      return;
    }
    // The copy waits at the parking position until it hangs on its bone; the local pose is then
    // reset, so it sits on the anchor with no offset.
    copy->GetTransform().SetPosition(CustomizeCharacter::kParking);
    const auto anchor = static_cast<HeroComponentBase::BoneNogType>(variant.SubEffect[i].BoneNog);
    copy->GetTransform().SetParent(&hero->GetBoneNogPoint(anchor));
    copy->GetTransform().SetLocalPose(Vector3(0), Quaternion(1, 0, 0, 0), Vector3(1));
    // Recording the name is what lets GenEffectToBone clear this copy and GetBoneEffect find it.
    _skinEffect.insert(copy->GetName());
  }
}

// Gives the first object below whose name is a recorded effect and contains kFindableEffect, or
// null if there is none.
SceneObject* CustomizeCharacter::GetBoneEffect(const SceneObject& object) {
  if (_skinEffect.empty()) return nullptr;
  for (Transform* transform : object.GetComponentsInChildren<Transform>(true)) {
    const std::string& name = transform->GetName();
    if (Live(transform) && name.find(kFindableEffect) != std::string::npos &&
        _skinEffect.contains(name))
      return &transform->GetSceneObject();
  }
  return nullptr;
}
