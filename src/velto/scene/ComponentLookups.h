/*
 * Registers one shared set of script methods, the component lookups and the tag test, on whichever
 * class is passed to AddTo. Each lambda turns its receiver into a scene object through Owner and
 * forwards to that object's own method, so a call on a component answers for the whole scene
 * object that holds it.
 */
#pragma once

#include <optional>

#include "velto/scene/SceneObject.h"

namespace velto {

// Describes the lookups that scripts can make on a scene object and on any of its components alike.
template <class T>
class ComponentLookups {
 public:
  static void AddTo(Class<T>& c) {
    c.Method("GetComponent(class)",
             [](T& self, const ClassInfo& wanted) { return Owner(self).GetComponent(wanted); })
        .Method("GetComponents(class)",
                [](T& self, const ClassInfo& wanted) { return Owner(self).GetComponents(wanted); })
        .Method("GetComponentInChildren(class, includeInactive)",
                [](T& self, const ClassInfo& wanted, std::optional<bool> inactive) {
                  return Owner(self).GetComponentInChildren(wanted, inactive.value_or(false));
                })
        .Method("GetComponentsInChildren(class, includeInactive)",
                [](T& self, const ClassInfo& wanted, std::optional<bool> inactive) {
                  return Owner(self).GetComponentsInChildren(wanted, inactive.value_or(false));
                })
        .Method("GetComponentInParent(class)",
                [](T& self, const ClassInfo& wanted) {
                  return Owner(self).GetComponentInParent(wanted);
                })
        .Method("CompareTag(tag)",
                [](T& self, std::string_view tag) { return Owner(self).GetTag() == tag; });
  }

 private:
  // The type of T picks the overload at compile time: a scene object stands for itself, a
  // component for its holder.
  static SceneObject& Owner(SceneObject& object) { return object; }
  static SceneObject& Owner(Component& component) { return component.GetSceneObject(); }
};

}  // namespace velto
