/*
 * Looks up the UI camera and canvas by their scene paths and builds a TouchPlane from them.
 */
#include "ui/input/TouchPlane.h"

#include "velto/ui/Canvas.h"

using namespace velto;

namespace {

template <class T>
T& FindInScene(std::string_view path) {
  const SceneObject* object = SceneObject::Find(path);
  // A missing object also gives a null component, so the one check below covers both cases.
  T* component = object ? object->GetComponent<T>() : nullptr;
  Require(component, "The touch controls need a {0} on \"{1}\"", ClassOf<T>().name, path);
  return *component;
}

}  // namespace

Camera& TouchPlane::FindCamera() { return FindInScene<Camera>("UI/UICamera"); }

TouchPlane TouchPlane::Find() {
  const Canvas& canvas = FindInScene<Canvas>("UI/Canvas");
  return {&FindCamera(), canvas.GetPlaneDistance(), &canvas.GetSceneObject()};
}
