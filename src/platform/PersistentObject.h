#pragma once

#include <string_view>

#include "velto/scene/SceneObject.h"

// The scene object of that name, made to survive scene loads when there is none. Looked up anew
// at every call, so that nothing is held between them.
velto::SceneObject& FindOrMakePersistent(std::string_view name);

template <class T>
T& FindOrMakePersistent(std::string_view name) {
  return FindOrMakePersistent(name).GetOrAddComponent<T>();
}
