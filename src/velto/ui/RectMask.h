#pragma once

#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

// Cuts the graphics below it to its rectangle or, when that is turned against the canvas, to the
// upright box around it. It works with any material and costs no draw call.
class RectMask : public UIBehaviour {
 public:
  static void Describe(Class<RectMask>& c);

  void OnEnabled() override { Invalidate(); }
  void OnDisabled() override { Invalidate(); }
  void OnMoved() override { Invalidate(); }
  void OnRectResized() override { Invalidate(); }

 private:
  void Invalidate();
};

}  // namespace velto::ui
