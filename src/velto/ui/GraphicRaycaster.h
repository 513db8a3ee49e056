#pragma once

#include <vector>

#include "velto/ui/PointerEventData.h"
#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

// Lets pointers hit the graphics that the canvas beside it draws. A canvas that overrides sorting
// needs one of its own.
class GraphicRaycaster final : public UIBehaviour {
 public:
  static void Describe(Class<GraphicRaycaster>& c);

  // The graphics under the point, the front-most first.
  std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;

  // Whether a graphic that is turned away from the camera lets pointers through.
  bool ignoreReversedGraphics = true;
};

}  // namespace velto::ui
