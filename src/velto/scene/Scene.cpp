#include "velto/scene/Scene.h"

#include <list>
#include <unordered_map>

#include "velto/scene/Time.h"

namespace velto {
namespace {

// Destruction hooks may create objects. What is left after these rounds stays.
constexpr int kMaxClearingRounds = 16;

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct World {
  std::string name;
  std::list<SceneObject*> roots;
  std::unordered_map<std::string, std::list<SceneObject*>, TextHash, std::equal_to<>> byName;
};

// Never destroyed, so that whatever is still in the scene at exit is not reported as leaked.
World& GetWorld() {
  static World& world = *new World;
  return world;
}

// Whether the names of `parent` and the objects above it end `path`, which ends in a slash.
bool HasAncestry(const SceneObject* parent, std::string_view path) {
  if (path.empty()) return true;
  path.remove_suffix(1);
  if (path.empty() || !parent) return path.empty() && !parent;
  const std::size_t nameStart = path.rfind('/') + 1;
  return parent->GetName() == path.substr(nameStart) &&
         HasAncestry(parent->GetParent(), path.substr(0, nameStart));
}

}  // namespace

const std::string& Scene::GetName() { return GetWorld().name; }

std::vector<SceneObject*> Scene::GetRoots() {
  return {GetWorld().roots.begin(), GetWorld().roots.end()};
}

std::vector<Component*> Scene::FindAll(const ClassInfo& componentClass, bool includeInactive) {
  std::vector<Component*> found;
  for (const SceneObject* root : GetWorld().roots) {
    if (!includeInactive && !root->IsActiveSelf()) continue;
    const std::vector<Component*> below =
        root->GetComponentsInChildren(componentClass, includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

SceneObject* Scene::FindByPath(std::string_view path) {
  const std::size_t nameStart = path.rfind('/') + 1;
  const auto namesakes = GetWorld().byName.find(path.substr(nameStart));
  if (namesakes == GetWorld().byName.end()) return nullptr;
  for (SceneObject* object : namesakes->second) {
    if (!object->IsActiveInHierarchy()) continue;
    if (HasAncestry(object->GetParent(), path.substr(0, nameStart))) return object;
  }
  return nullptr;
}

void Scene::Replace(std::string name, std::span<const Ref<SceneObject>> roots) {
  DestroyRoots(false);
  GetWorld().name = std::move(name);
  Time::state_.sceneLoadTime = Time::GetPreciseTime();
  std::vector<Component*> components;
  for (const Ref<SceneObject>& root : roots) {
    Enter(*root, nullptr);
    root->InheritState(components);
  }
  for (Component* component : components) component->Reconcile();
}

void Scene::Admit(SceneObject& root, Transform* parent) {
  Enter(root, parent ? &parent->GetSceneObject() : nullptr);
  root.Refresh();
  if (root.parent_) root.parent_->AnnounceNewChildren();
}

void Scene::Enter(SceneObject& root, SceneObject* parent) {
  Require(root.IsTemplate() && !root.parent_ && root.IsAlive(),
          "only the root of a template can enter the scene");
  if (parent) {
    Require(!parent->IsTemplate(), "the template \"{0}\" cannot be a parent here", parent->name_);
    root.CheckNewParent(*parent);
  }
  std::vector<SceneObject*> objects;
  root.CollectTree(objects);
  for (SceneObject* object : objects) {
    object->inScene_ = true;
    Index(*object);
  }
  root.Link(parent);
  root.transform_->MarkStale();
  root.transform_->OnParentSet(false);
}

void Scene::Clear() {
  DestroyRoots(false);
  DestroyRoots(true);
  GetWorld().name.clear();
}

void Scene::DestroyRoots(bool keptOnesToo) {
  bool foundAny = true;
  for (int round = 0; round < kMaxClearingRounds && std::exchange(foundAny, false); ++round) {
    for (SceneObject* root : GetRoots()) {
      if (root->parent_ || (root->keptAcrossLoads_ && !keptOnesToo)) continue;
      DestroyImmediate(root);
      foundAny = true;
    }
  }
}

void Scene::Index(SceneObject& object) {
  std::list<SceneObject*>& namesakes = GetWorld().byName[object.name_];
  object.amongNamesakes_ = namesakes.insert(namesakes.end(), &object);
  object.namesakes_ = &namesakes;
}

void Scene::Unindex(SceneObject& object) {
  object.namesakes_->erase(object.amongNamesakes_);
  if (object.namesakes_->empty()) GetWorld().byName.erase(object.name_);
}

// A recycled card is renamed twice each time that it is bound, so this costs two lookups and no
// allocation: an object alone under its name moves its entry to the new name.
void Scene::Rename(SceneObject& object, std::string name) {
  auto& byName = GetWorld().byName;
  if (object.namesakes_->size() == 1) {
    auto entry = byName.extract(object.name_);
    entry.key() = name;
    auto moved = byName.insert(std::move(entry));
    if (!moved.inserted) {
      std::list<SceneObject*>& arrival = moved.position->second;
      arrival.splice(arrival.end(), moved.node.mapped(), object.amongNamesakes_);
    }
    object.namesakes_ = &moved.position->second;
  } else {
    // Adding the entry may rehash, which keeps references to the lists but not iterators.
    std::list<SceneObject*>& arrival = byName[name];
    arrival.splice(arrival.end(), *object.namesakes_, object.amongNamesakes_);
    object.namesakes_ = &arrival;
  }
  object.name_ = std::move(name);
}

void Scene::AddRoot(SceneObject& object) {
  object.amongRoots_ = GetWorld().roots.insert(GetWorld().roots.end(), &object);
}

void Scene::RemoveRoot(SceneObject& object) { GetWorld().roots.erase(object.amongRoots_); }

}  // namespace velto
