#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velto/scene/SceneObject.h"

namespace velto {

// Everything that is in the world: the root objects, and an index of all objects by name.
class Scene {
 public:
  static const std::string& GetName();

  // In the order in which they became roots.
  static std::vector<SceneObject*> GetRoots();

  // Walks the whole scene, depth-first.
  static std::vector<Component*> FindAll(const ClassInfo& componentClass,
                                         bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    return SceneObject::Narrow<T>(FindAll(ClassOf<T>(), includeInactive));
  }

  // Calls f(component) for each active and enabled component in the scene that has the hook.
  template <class F>
  static void Notify(Hook hook, F f) {
    for (Component* transform : FindAll(ClassOf<Transform>())) {
      transform->GetSceneObject().Notify(hook, f);
    }
  }

  // Destroys every root that is not kept across loads, then moves these templates into the scene.
  // All of them can be found by the time that the first creation hook runs.
  static void Replace(std::string name, std::span<const Ref<SceneObject>> roots);

  // Moves a template itself into the scene, where it is created and enabled.
  static void Admit(SceneObject& root, Transform* parent = nullptr);

  // Destroys every object, those kept across loads last.
  static void Clear();

 private:
  friend class SceneObject;

  static SceneObject* FindByPath(std::string_view path);
  static void Enter(SceneObject& root, SceneObject* parent);
  static void Index(SceneObject& object);
  static void Unindex(SceneObject& object);
  // Files the object under its new name at the next lookup.
  static void NoteRenamed(SceneObject& object);
  static void CatchUpRenames();
  static void Refile(SceneObject& object);
  static void AddRoot(SceneObject& object);
  static void RemoveRoot(SceneObject& object);
  static void DestroyRoots(bool keptOnesToo);
};

}  // namespace velto
