/*
 * Looks up the camera, the canvas and the child parts that the battle controls depend on, by fixed
 * scene paths or by child name. A lookup either gives a usable reference or stops at Require with
 * a message that names what is absent.
 */
#include "battle/controls/TouchPlane.h"

#include "velto/ui/Canvas.h"

using namespace velto;

namespace {

template <class T>
T& FindInScene(std::string_view path) {
  const SceneObject* object = SceneObject::Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  Require(component, "The battle controls need a {0} on \"{1}\"", ClassOf<T>().name, path);
  return *component;
}

}  // namespace

Camera& TouchPlane::FindCamera() { return FindInScene<Camera>("UI/UICamera"); }

TouchPlane TouchPlane::Find() {
  const Canvas& canvas = FindInScene<Canvas>("UI/Canvas");
  return {&FindCamera(), canvas.GetPlaneDistance(), &canvas.GetSceneObject()};
}

Component& RequirePart(const Component& control, std::string_view child,
                       const ClassInfo& partClass) {
  // An empty child name means the control's own object.
  const Transform* owner =
      child.empty() ? &control.GetTransform() : control.GetTransform().Find(child);
  Require(owner, "The control \"{0}\" needs a child \"{1}\"", control.GetName(), child);
  Component* part = owner->GetSceneObject().GetComponent(partClass);
  Require(part, "The control \"{0}\" needs a {1} on \"{2}\"", control.GetName(), partClass.name,
          owner->GetName());
  return *part;
}
