#pragma once

#include <cstdint>
#include <string>

#include "velto/core/Vector.h"

namespace velto {

// One thing that the player did, as the desktop or the replay reports it.
struct InputChange {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    Scroll,
    KeyDown,  // also again while the key is held, when the keyboard repeats it
    KeyUp,
    Text,
    PadButton,
    PadAxis,
    PadPlug,
    Focus,
    Pause,
    Quit,
  };

  bool IsTouch() const { return kind <= Kind::TouchCancel; }
  bool EndsTouch() const { return kind == Kind::TouchUp || kind == Kind::TouchCancel; }

  Kind kind = Kind::Quit;
  std::int64_t code = 0;  // the finger, key, button or axis
  float value = 0;        // a pressure (0 when there is none), an axis' value, or 1 for "on"
  Vector2 position;       // or the distance scrolled
  bool hasPosition = true;
  bool fromMouse = false;
  std::string text;
};

}  // namespace velto
