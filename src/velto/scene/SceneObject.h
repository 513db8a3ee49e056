#pragma once

#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Log.h"
#include "velto/scene/Component.h"
#include "velto/scene/Transform.h"

namespace velto {

// A named node of the scene that carries components. The scene owns it until it is destroyed:
// remember it with a Handle.
//
// A template is a tree of scene objects outside the scene. It is never active, so its components
// get no hooks, and it lives while someone has a Ref to its root.
class SceneObject final : public Object {
 public:
  static void Describe(Class<SceneObject>& c);

  // Bounds every walk of the hierarchy.
  static constexpr int kMaxDepth = 256;

  // A new, active object in the scene or, under a parent, wherever that is.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  static Ref<SceneObject> CreateTemplate(std::string name);

  // The oldest active object of this name or path. "UI/Canvas" may start anywhere in the
  // hierarchy, "/UI/Canvas" only at a root.
  static SceneObject* Find(std::string_view path);

  const std::string& GetName() const override { return name_; }
  void SetName(std::string name) override;
  // SetName for a name that the caller built in place: a short one is copied without allocating.
  void Rename(std::string_view name);
  bool IsDoomed() const override { return doomedInHierarchy_; }
  Ref<Object> Clone() const override;
  Shared* GetKeeper() override;

  int GetLayer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool IsTemplate() const { return !inScene_; }
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Lets the root above this object survive scene loads, for as long as it is a root.
  void KeepAcrossLoads();

  Transform& GetTransform() const { return *transform_; }
  SceneObject* GetParent() const { return parent_; }
  SceneObject& GetRoot();

  // Copy these before calling anything that may change them. The transform is the first component.
  const std::vector<SceneObject*>& GetChildren() const { return children_; }
  const std::vector<Component*>& GetComponents() const { return components_; }

  // A kind of transform replaces the plain one.
  Component& AddComponent(const ClassInfo& componentClass);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(ClassOf<T>()));
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  // Lookups include derived classes. A search of the children is depth-first and begins with this
  // object; it leaves out descendants that are switched off, unless told otherwise.
  Component* GetComponent(const ClassInfo& componentClass) const;
  std::vector<Component*> GetComponents(const ClassInfo& componentClass) const;
  Component* GetComponentInChildren(const ClassInfo& componentClass,
                                    bool includeInactive = false) const;
  std::vector<Component*> GetComponentsInChildren(const ClassInfo& componentClass,
                                                  bool includeInactive = false) const;
  Component* GetComponentInParent(const ClassInfo& componentClass) const;

  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponent(ClassOf<T>()));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Narrow<T>(GetComponents(ClassOf<T>()));
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInChildren(ClassOf<T>(), includeInactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return Narrow<T>(GetComponentsInChildren(ClassOf<T>(), includeInactive));
  }
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(GetComponentInParent(ClassOf<T>()));
  }

  // Calls the described method of this name on every component that has one and has been created,
  // enabled or not. See CallByName for `choices`. Says whether there was a receiver.
  bool SendMessage(std::string_view method, std::span<const Argument> choices = {});
  bool SendMessage(std::string_view method, Argument argument) {
    return SendMessage(method, {&argument, 1});
  }

  // False when no component is of the class (or derives from it); it costs one test.
  bool MayHold(const ClassInfo& componentClass) const {
    return classBits_ & componentClass.GetBit();
  }

  // Whether Notify could reach anything; it costs one test.
  bool HasHook(Hook hook) const { return hooks_ & BitOf(hook); }

  // Calls f(component) for each active and enabled component that has the hook.
  template <class F>
  void Notify(Hook hook, F f) {
    if (!HasHook(hook)) return;
    // Mostly one component can take the hook; told alone, it needs no copy of the list.
    if (Component* only = FindOnlyTaker(hook)) return Tell(*only, hook, f);
    NotifyEach(hook, f);
  }

  template <class T>
  static std::vector<T*> Narrow(const std::vector<Component*>& components) {
    std::vector<T*> narrowed;
    narrowed.reserve(components.size());
    for (Component* component : components) narrowed.push_back(static_cast<T*>(component));
    return narrowed;
  }

 private:
  friend class Cloner;
  friend class Component;
  friend class Scene;
  friend class Transform;

  template <class F>
  static void Tell(Component& component, Hook hook, F& f) {
    if (component.running_ && component.HasHook(hook)) Guarded([&] { f(component); });
  }
  // Tells each taker from a copy of the list, since one may add or remove components. Out of line,
  // so that the copy weighs on nobody who has one taker.
  template <class F>
  [[gnu::noinline]] void NotifyEach(Hook hook, F& f) {
    for (Component* component : Snapshot(components_)) Tell(*component, hook, f);
  }

  // A copy of a list of components that stays off the heap at the usual sizes.
  class Snapshot {
   public:
    explicit Snapshot(const std::vector<Component*>& components);
    Snapshot(const Snapshot&) = delete;
    Component* const* begin() const { return view_.data(); }
    Component* const* end() const { return view_.data() + view_.size(); }

   private:
    Component* few_[16];
    std::vector<Component*> many_;
    std::span<Component* const> view_;
  };

  explicit SceneObject(std::string name);
  // With room for so many components, the transform among them.
  static Ref<SceneObject> Allocate(std::string name, const ClassInfo& transformClass,
                                   std::size_t components = 1);

  void OnDoomed() override;
  void TearDown() override;

  Component& Attach(const ClassInfo& componentClass);
  Component& ReplaceTransform(const ClassInfo& transformClass);
  void GatherHooks();

  void CheckNewParent(const SceneObject& parent) const;
  int MeasureHeight() const;
  void Link(SceneObject* parent);
  void Unlink();
  void AnnounceNewParent(SceneObject* oldParent);
  void AnnounceNewChildren();
  // The one component whose class has the hook, or null when there are more, or none.
  Component* FindOnlyTaker(Hook hook) const;

  void Refresh();
  void InheritState(std::vector<Component*>& affected);
  void CollectTree(std::vector<SceneObject*>& objects);
  void FinishDestruction();

  std::string name_;
  std::string tag_ = "Untagged";
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<Component*> components_;
  std::list<SceneObject*>::iterator amongRoots_;
  std::list<SceneObject*>::iterator amongNamesakes_;
  // The index's list of the objects that share this one's name, which stays where it is, and the
  // name that it is filed under, which lags behind a renaming until the next lookup.
  std::list<SceneObject*>* namesakes_ = nullptr;
  const std::string* indexedName_ = nullptr;
  // Where this object waits among those renamed since the last lookup, if it does.
  std::size_t renamedAt_ = SIZE_MAX;
  std::uint32_t hooks_ = 0;
  // The lineage bits of the components, or more after a removal: a lookup by class that misses
  // them looks no further.
  std::uint64_t classBits_ = 0;
  int layer_ = 0;
  bool inScene_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool doomedInHierarchy_ = false;
  bool keptAcrossLoads_ = false;
  bool destroying_ = false;
};

// Puts a copy of a template or scene object into the scene, named "<name>(Clone)". Stored fields
// are copied: references into the tree lead to the copies, nested records are copied, assets are
// shared. The copy keeps the original's local pose, and is created and enabled before this returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

// The same, with this world pose from the start.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// A copy of the tree, with the same names, that is a template.
Ref<SceneObject> CloneAsTemplate(const SceneObject& original);

// Copies the stored fields between two objects of one class, in the same way.
void CopyStoredFields(const Shared& from, Shared& to);

inline Transform& Component::GetTransform() const { return sceneObject_->GetTransform(); }

template <class T>
T* Component::GetComponent() const {
  return sceneObject_->GetComponent<T>();
}

}  // namespace velto
