/*
 * Builds scene objects, keeps their components and their place in the tree, and takes whole trees
 * apart. An object begins as a template with a transform and enters the scene through
 * Scene::Admit. From then on activity and doom pass from parent to child in InheritState, and
 * Refresh lets the affected components reconcile themselves once all flags are set. TearDown works
 * in phases over the whole tree, and detaches the objects only after their components have been
 * through all of their own destruction steps.
 */
#include "velto/scene/SceneObject.h"

#include <algorithm>

#include "velto/lua/Value.h"
#include "velto/scene/ComponentLookups.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/Scene.h"
#include "velto/scene/Spares.h"

namespace velto {
namespace {

// Visits the object and its descendants, depth-first, until `visit` gives true.
template <class F>
bool Search(const SceneObject& object, bool includeInactive, F visit) {
  // The starting object is visited even when it is switched off. Below it, an inactive child takes
  // its whole subtree out of the search unless inactive ones are wanted.
  if (visit(object)) return true;
  for (const SceneObject* child : object.GetChildren()) {
    if (!includeInactive && !child->IsActiveSelf()) continue;
    if (Search(*child, includeInactive, visit)) return true;
  }
  return false;
}

void AppendComponents(const SceneObject& object, const ClassInfo& componentClass,
                      std::vector<Component*>& found) {
  // MayHold can only rule a class out; IsA below decides for each component.
  if (!object.MayHold(componentClass)) return;
  for (Component* component : object.GetComponents()) {
    if (component->GetClass().IsA(componentClass)) found.push_back(component);
  }
}

// A list grown beyond this, for a huge tree, is freed instead of kept.
constexpr std::size_t kMaxKeptAffected = std::size_t{1} << 12;

}  // namespace

void SceneObject::Describe(Class<SceneObject>& c) {
  c.Base<Object>()
      .Constructor("name, parent",
                   [](std::optional<std::string> name, Transform* parent) -> SceneObject& {
                     return Create(name.value_or("New Scene Object"), parent);
                   })
      .Property("transform", &SceneObject::GetTransform)
      .Property("sceneObject", [](SceneObject& self) { return &self; })
      .Property("layer", &SceneObject::GetLayer, &SceneObject::SetLayer)
      .Property("tag", &SceneObject::GetTag, &SceneObject::SetTag)
      .Property("activeSelf", &SceneObject::IsActiveSelf)
      .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
      .Property("isTemplate", &SceneObject::IsTemplate)
      .Method("SetActive(active)", &SceneObject::SetActive)
      .Method("AddComponent(class)",
              [](SceneObject& self, const ClassInfo& componentClass) -> Component& {
                return self.AddComponent(componentClass);
              })
      .Method("SendMessage(method, value)",
              [](SceneObject& self, std::string method, lua::Value value) {
                // A nil value is sent as no argument at all, not as an argument that is nil.
                return value.IsNil() ? self.SendMessage(method)
                                     : self.SendMessage(method, ArgumentOf(value));
              })
      .Doc("Calls the method on every component that has it, and says whether one had.")
      .StaticMethod("Find(path)", &SceneObject::Find)
      .Doc("The oldest active object of this name or path.");
  ComponentLookups<SceneObject>::AddTo(c);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

Ref<SceneObject> SceneObject::Allocate(std::string name, const ClassInfo& transformClass,
                                       std::size_t components) {
  const Ref<SceneObject> object = new SceneObject(std::move(name));
  ClassOf<SceneObject>().Adopt(*object);
  object->components_.reserve(components);
  // The transform is attached before anything else and so is the first component; ReplaceTransform
  // relies on finding it at the front.
  object->transform_ = &static_cast<Transform&>(object->Attach(transformClass));
  return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
  return Allocate(std::move(name), ClassOf<Transform>());
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  // This reference holds the object until a parent or the scene takes it over.
  const Ref<SceneObject> created = CreateTemplate(std::move(name));
  SceneObject& object = *created;
  // Scene::Enter raises an error for a parent that is a template, so a child of one is attached
  // through its transform instead.
  if (parent && parent->GetSceneObject().IsTemplate()) {
    object.transform_->SetParent(parent, false);
  } else {
    Scene::Admit(object, parent);
  }
  return object;
}

SceneObject* SceneObject::Find(std::string_view path) { return Scene::FindByPath(path); }

void SceneObject::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  // The name index covers only living objects in the scene, so templates and destroyed objects
  // have nothing to refile.
  if (inScene_ && IsAlive()) Scene::NoteRenamed(*this);
}

// Whether the name really changed is settled when names are next looked up. A name of the same
// length, as a recycled card's mostly is, is overwritten where it is.
[[gnu::hot]] void SceneObject::Rename(std::string_view name) {
  if (name.size() == name_.size()) {
    // Unlike a plain copy, move allows `name` to be a view into name_ itself.
    std::char_traits<char>::move(name_.data(), name.data(), name.size());
  } else {
    name_.assign(name);
  }
  if (inScene_ && IsAlive()) Scene::NoteRenamed(*this);
}

Ref<Object> SceneObject::Clone() const { return &Instantiate(*this); }

// Outside the scene, every object of a template names the template's root as its keeper, the root
// itself included.
Shared* SceneObject::GetKeeper() { return inScene_ ? nullptr : &GetRoot(); }

void SceneObject::SetLayer(int layer) {
  LayerMask::CheckLayer(layer);
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  // The exchange gives the old value, so setting the same state again does nothing. Under an
  // inactive parent a real change still refreshes, but InheritState then finds the resulting state
  // unchanged and stops.
  if (std::exchange(activeSelf_, active) != active) Refresh();
}

// The mark goes on the root because Scene::DestroyRoots looks at roots only. Link clears it when
// that root gets a parent.
void SceneObject::KeepAcrossLoads() { GetRoot().keptAcrossLoads_ = true; }

SceneObject& SceneObject::GetRoot() { return parent_ ? parent_->GetRoot() : *this; }

Component& SceneObject::AddComponent(const ClassInfo& componentClass) {
  Require(componentClass.IsA(ClassOf<Component>()), "{0} is not a component", componentClass.name);
  // Companions that are missing are added first, with their own companions in turn, so they are in
  // place when this component reconciles.
  for (const ClassInfo::Getter companion : componentClass.companions) {
    if (!GetComponent(companion())) AddComponent(companion());
  }
  // Checked after the companions, since a hook that ran for one of them may have destroyed this
  // object.
  Require(!destroying_, "cannot add {0} to \"{1}\", which is destroyed", componentClass.name,
          name_);
  const bool isTransform = componentClass.IsA(ClassOf<Transform>());
  // An object has one transform. If it already is of the wanted class or derived from it, it is
  // the answer; otherwise it is replaced, not joined by a second one.
  if (isTransform && transform_->GetClass().IsA(componentClass)) return *transform_;

  Component& component = isTransform ? ReplaceTransform(componentClass) : Attach(componentClass);
  component.Reconcile();
  return component;
}

// A component holds one reference to itself, for its scene object, until it is destroyed. It takes
// that one before its maker's goes, so that the collector is never told that it has none.
Component& SceneObject::Attach(const ClassInfo& componentClass) {
  const Ref<Shared> created = componentClass.Create();
  Component& component = static_cast<Component&>(*created);
  component.Retain();
  component.sceneObject_ = this;
  component.hooks_ = componentClass.hooks;
  components_.push_back(&component);
  hooks_ |= componentClass.hooks;
  classBits_ |= componentClass.GetLineageBits();
  return component;
}

Component& SceneObject::ReplaceTransform(const ClassInfo& transformClass) {
  Transform& old = *transform_;
  transform_ = &static_cast<Transform&>(Attach(transformClass));
  // The new transform takes over the front slot. From [old, A, B], Attach makes [old, A, B, new];
  // this line gives [new, A, B, new], and dropping the last entry leaves [new, A, B].
  components_.front() = transform_;
  components_.pop_back();
  transform_->world_.version = old.world_.version;
  transform_->SetLocalPose(old.localPosition_, old.localRotation_, old.localScale_);
  // The old transform goes only after its version and pose have been copied, and is not used again
  // below.
  old.BeginDestruction();
  old.FinishDestruction();
  for (SceneObject* child : children_) {
    child->transform_->MarkStale();
    child->transform_->OnParentSet(true);
  }
  return *transform_;
}

// Rebuilds both unions from nothing, because a bit cannot be cleared for one component while
// another may share it. The hooks come from the class and not from the component's own hooks_, so
// a hook that is switched off still counts.
void SceneObject::GatherHooks() {
  hooks_ = 0;
  classBits_ = 0;
  for (const Component* component : components_) {
    hooks_ |= component->GetClass().hooks;
    classBits_ |= component->GetClass().GetLineageBits();
  }
}

Component* SceneObject::GetComponent(const ClassInfo& componentClass) const {
  if (!MayHold(componentClass)) return nullptr;
  for (Component* component : components_) {
    if (component->GetClass().IsA(componentClass)) return component;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::GetComponents(const ClassInfo& componentClass) const {
  std::vector<Component*> found;
  AppendComponents(*this, componentClass, found);
  return found;
}

Component* SceneObject::GetComponentInChildren(const ClassInfo& componentClass,
                                               bool includeInactive) const {
  Component* found = nullptr;
  Search(*this, includeInactive, [&](const SceneObject& object) {
    found = object.GetComponent(componentClass);
    return found != nullptr;
  });
  return found;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const ClassInfo& componentClass,
                                                             bool includeInactive) const {
  std::vector<Component*> found;
  Search(*this, includeInactive, [&](const SceneObject& object) {
    AppendComponents(object, componentClass, found);
    // Never satisfied, so the search goes through the whole tree.
    return false;
  });
  return found;
}

Component* SceneObject::GetComponentInParent(const ClassInfo& componentClass) const {
  Component* found = GetComponent(componentClass);
  // Starts with this object and climbs until one is found or the root is passed; inactive
  // ancestors are not skipped.
  return found || !parent_ ? found : parent_->GetComponentInParent(componentClass);
}

bool SceneObject::SendMessage(std::string_view method, std::span<const Argument> choices) {
  bool wasReceived = false;
  // The called methods may add or remove components, so the loop runs over a snapshot of the list.
  for (Component* component : Snapshot(components_)) {
    if (!component->created_) continue;
    const bool failed = !Guarded([&] { wasReceived |= CallByName(*component, method, choices); });
    // A call that raises an error never reaches the assignment inside, yet the component did have
    // the method, so a failure counts as received.
    wasReceived |= failed;
  }
  return wasReceived;
}

// A component switches a hook on or off only among its class's hooks, and one added during a notice
// is not told, so while one component's class has the hook no other can be told.
[[gnu::hot]] Component* SceneObject::FindOnlyTaker(Hook hook) const {
  Component* taker = nullptr;
  for (Component* component : components_) {
    if (!(component->GetClass().hooks & BitOf(hook))) continue;
    // Null therefore means either no taker or more than one; the caller has to treat both alike.
    if (taker) return nullptr;
    taker = component;
  }
  return taker;
}

SceneObject::Snapshot::Snapshot(const std::vector<Component*>& components) {
  // A short list is copied into the built-in array, which saves an allocation; a longer one goes
  // to many_. Either way the view points into the snapshot's own storage, not into the list that
  // may change.
  if (components.size() <= std::size(few_)) {
    view_ = {few_, std::copy(components.begin(), components.end(), few_)};
  } else {
    view_ = many_ = components;
  }
}

void SceneObject::CheckNewParent(const SceneObject& parent) const {
  Require(!parent.destroying_, "\"{0}\" is destroyed and cannot be a parent", parent.name_);
  // Counts the levels of the joined tree. A tree 3 high, put under a parent that has one object
  // above it, starts at 3 and passes two ancestors, which makes 5. The same climb meets this
  // object if the new parent is one of its descendants or the object itself.
  int depth = MeasureHeight();
  for (const SceneObject* above = &parent; above; above = above->parent_, ++depth) {
    Require(above != this, "\"{0}\" cannot be its own ancestor", name_);
  }
  Require(depth <= kMaxDepth, "the hierarchy would be more than {0} objects deep", kMaxDepth);
}

int SceneObject::MeasureHeight() const {
  int below = 0;
  for (const SceneObject* child : children_) below = std::max(below, child->MeasureHeight());
  return below + 1;
}

// The parent or the scene holds one reference. Only the root of a template has neither.
void SceneObject::Link(SceneObject* parent) {
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    // Only roots carry this mark, so a former root does not get it back when it is detached later.
    keptAcrossLoads_ = false;
  } else if (inScene_) {
    Scene::AddRoot(*this);
  }
  if (parent || inScene_) Retain();
}

void SceneObject::Unlink() {
  // Mirrors the condition in Link, so that each Retain has its Release. It must come before
  // parent_ is cleared below.
  if (parent_ || inScene_) Release();
  if (parent_) {
    std::vector<SceneObject*>& siblings = std::exchange(parent_, nullptr)->children_;
    // Searches from the back, where the newest children are. A reverse iterator's base lies one
    // past its element, hence the - 1: for B in [A, B, C] the base is C, and one less is B. The
    // object must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  } else if (inScene_) {
    Scene::RemoveRoot(*this);
  }
}

void SceneObject::AnnounceNewParent(SceneObject* oldParent) {
  // The listeners are gathered before Refresh, whose hooks may already reshape the tree.
  std::vector<SceneObject*> listeners;
  Search(*this, false, [&](const SceneObject& object) {
    if (object.HasHook(Hook::ParentChanged)) listeners.push_back(const_cast<SceneObject*>(&object));
    return false;
  });
  Refresh();
  for (SceneObject* listener : listeners) {
    listener->Notify(Hook::ParentChanged, [](Component& c) { c.OnParentChanged(); });
  }
  if (oldParent) oldParent->AnnounceNewChildren();
  // Read only now, so if a hook has moved the object again, the parent that it has at this point
  // is told.
  if (parent_) parent_->AnnounceNewChildren();
}

[[gnu::hot]] void SceneObject::AnnounceNewChildren() {
  Notify(Hook::ChildrenChanged, [](Component& c) { c.OnChildrenChanged(); });
}

// The whole tree's flags are right before the first hook runs, so a hook may change anything.
void SceneObject::Refresh() {
  // Kept from one refresh to the next, so that switching a tree on or off allocates nothing once it
  // has run.
  std::vector<Component*> affected = Spares<std::vector<Component*>>::Take();
  InheritState(affected);
  // A hook that runs here may cause another Refresh; that one fills a list of its own, as this one
  // is held in a local variable.
  for (Component* component : affected) component->Reconcile();
  if (affected.capacity() > kMaxKeptAffected) return;
  affected.clear();
  Spares<std::vector<Component*>>::Keep(std::move(affected));
}

void SceneObject::InheritState(std::vector<Component*>& affected) {
  // TearDown has already given a tree under destruction its final flags.
  if (destroying_) return;
  const bool active = inScene_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  const bool doomed = Object::IsDoomed() || (parent_ && parent_->doomedInHierarchy_);
  // Descendants derive their flags from these two, so when neither changes, nothing below can
  // change and the walk ends here.
  if (active == activeInHierarchy_ && doomed == doomedInHierarchy_) return;
  // Must be stored before the children are visited, since they read it through parent_. Components
  // are collected parents first, and reconcile in that order.
  activeInHierarchy_ = active;
  doomedInHierarchy_ = doomed;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (SceneObject* child : children_) child->InheritState(affected);
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
  objects.push_back(this);
  for (SceneObject* child : children_) child->CollectTree(objects);
}

// Spreads the doom to the whole tree through doomedInHierarchy_, so its components can react now
// and not only when they are destroyed.
void SceneObject::OnDoomed() { Refresh(); }

// Every step may be repeated, since a hook may destroy an ancestor and so this tree once more.
void SceneObject::TearDown() {
  std::vector<SceneObject*> objects;
  std::vector<Component*> components;
  CollectTree(objects);
  for (SceneObject* object : objects) {
    // The whole tree is marked before the first hook runs. From here on AddComponent and
    // CheckNewParent refuse these objects, and InheritState leaves them alone.
    object->destroying_ = object->doomedInHierarchy_ = true;
    object->activeInHierarchy_ = false;
    components.insert(components.end(), object->components_.begin(), object->components_.end());
  }
  // Separate loops, so that every component in the tree has begun its destruction before the first
  // one announces it.
  for (Component* component : components) component->BeginDestruction();
  for (Component* component : components) component->AnnounceDestruction();

  // Read after the announcements, which may have changed it, and before Unlink clears it.
  SceneObject* parent = parent_;
  for (Component* component : components) component->FinishDestruction();
  // The reverse of depth-first order takes children before their parents. Each child is then the
  // last of its remaining siblings, where Unlink begins its search.
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    (*object)->FinishDestruction();
  }
  if (parent) parent->AnnounceNewChildren();
}

void SceneObject::FinishDestruction() {
  // A hook that destroyed this tree through an ancestor may have finished the object already.
  if (!IsAlive()) return;
  // Leaves the name index while the object still counts as alive; inScene_ stays set, because
  // Unlink needs it to release the scene's reference.
  if (inScene_) Scene::Unindex(*this);
  Unlink();
  components_.clear();
  MarkDestroyed();
}

}  // namespace velto
