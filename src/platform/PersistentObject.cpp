#include "platform/PersistentObject.h"

using namespace velto;

SceneObject& FindOrMakePersistent(std::string_view name) {
  if (SceneObject* object = SceneObject::Find(name)) return *object;
  SceneObject& object = SceneObject::Create(std::string(name));
  object.KeepAcrossLoads();
  return object;
}
