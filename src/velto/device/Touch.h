#pragma once

#include "velto/core/Class.h"
#include "velto/core/Vector.h"

namespace velto {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
VELTO_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

// One finger on the screen, or the mouse while its first button is down.
struct Touch {
  static void Describe(Class<Touch>& c);

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;  // the lowest that was free when the touch began
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  // since the frame, or the physics step, before
  float pressure = 1;     // 1 is an average press
};

}  // namespace velto
