/*
 * Finds a component that a control cannot work without, or raises an error.
 */
#include "battle/controls/ControlParts.h"

#include "velto/scene/Transform.h"

using namespace velto;

// The header's template casts the result to T unchecked, which holds because partClass is T's own
// class.
Component& RequirePart(const Component& control, std::string_view child,
                       const ClassInfo& partClass) {
  const Transform* owner =
      child.empty() ? &control.GetTransform() : control.GetTransform().Find(child);
  Require(owner, "The control \"{0}\" needs a child \"{1}\"", control.GetName(), child);
  Component* part = owner->GetSceneObject().GetComponent(partClass);
  Require(part, "The control \"{0}\" needs a {1} on \"{2}\"", control.GetName(), partClass.name,
          owner->GetName());
  return *part;
}
