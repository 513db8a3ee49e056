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
  // Objects renamed since the index was last brought up to date. A recycled list card is renamed
  // every time that it is bound, so the index follows only when somebody looks a name up.
  std::vector<SceneObject*> renamed;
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
  CatchUpRenames();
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
  auto& [name, namesakes] = *GetWorld().byName.try_emplace(object.name_).first;
  object.amongNamesakes_ = namesakes.insert(namesakes.end(), &object);
  object.namesakes_ = &namesakes;
  object.indexedName_ = &name;
}

void Scene::Unindex(SceneObject& object) {
  World& world = GetWorld();
  if (object.renamedAt_ != SIZE_MAX) {
    world.renamed[object.renamedAt_] = world.renamed.back();
    world.renamed[object.renamedAt_]->renamedAt_ = object.renamedAt_;
    world.renamed.pop_back();
    object.renamedAt_ = SIZE_MAX;
  }
  object.namesakes_->erase(object.amongNamesakes_);
  if (object.namesakes_->empty()) world.byName.erase(world.byName.find(*object.indexedName_));
}

[[gnu::hot]] void Scene::NoteRenamed(SceneObject& object) {
  if (object.renamedAt_ != SIZE_MAX) return;
  object.renamedAt_ = GetWorld().renamed.size();
  GetWorld().renamed.push_back(&object);
}

void Scene::CatchUpRenames() {
  World& world = GetWorld();
  for (SceneObject* object : world.renamed) {
    object->renamedAt_ = SIZE_MAX;
    if (*object->indexedName_ != object->name_) Refile(*object);
  }
  world.renamed.clear();
}

// Costs two lookups and no allocation: an object alone under its name moves its entry to the new
// name.
void Scene::Refile(SceneObject& object) {
  auto& byName = GetWorld().byName;
  if (object.namesakes_->size() == 1) {
    auto entry = byName.extract(byName.find(*object.indexedName_));
    entry.key() = object.name_;
    auto moved = byName.insert(std::move(entry));
    if (!moved.inserted) {
      std::list<SceneObject*>& arrival = moved.position->second;
      arrival.splice(arrival.end(), moved.node.mapped(), object.amongNamesakes_);
    }
    object.namesakes_ = &moved.position->second;
    object.indexedName_ = &moved.position->first;
  } else {
    // Adding the entry may rehash, which keeps references to the entries but not iterators.
    auto& [name, arrival] = *byName.try_emplace(object.name_).first;
    arrival.splice(arrival.end(), *object.namesakes_, object.amongNamesakes_);
    object.namesakes_ = &arrival;
    object.indexedName_ = &name;
  }
}

void Scene::AddRoot(SceneObject& object) {
  object.amongRoots_ = GetWorld().roots.insert(GetWorld().roots.end(), &object);
}

void Scene::RemoveRoot(SceneObject& object) { GetWorld().roots.erase(object.amongRoots_); }

}  // namespace velto
