#pragma once

#include "velto/scene/SceneObject.h"
#include "velto/ui/RectTransform.h"

namespace velto::ui {

// The base of the toolkit's components. A class that overrides a hook of one of them calls the
// hook of its base too.
class UIBehaviour : public ScriptBehaviour {
 public:
  static void Describe(Class<UIBehaviour>& c);

  // For the classes that require one.
  RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

  // These two reach active and enabled components in the middle of a walk: they must not call Lua.

  // Its rectangle has a new size or pivot.
  virtual void OnRectResized() {}
  // A canvas group on this object or above it changed whether it is interactable.
  virtual void OnGroupChanged() {}
};

}  // namespace velto::ui
