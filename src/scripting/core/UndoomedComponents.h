#pragma once

#include "velto/scene/SceneObject.h"

// Lookups that pass over components which will be gone at the end of the frame, so that a script
// may remove one and add its successor in one go.

template <class T>
T* FindUndoomed(const velto::SceneObject& object) {
  for (T* component : object.GetComponents<T>()) {
    if (!component->IsDoomed()) return component;
  }
  return nullptr;
}

template <class T>
T& FindOrAddUndoomed(velto::SceneObject& object) {
  T* component = FindUndoomed<T>(object);
  return component ? *component : object.AddComponent<T>();
}
