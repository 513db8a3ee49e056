#pragma once

#include <optional>
#include <string>

#include "velto/core/Class.h"
#include "velto/core/Vector.h"
#include "velto/device/KeyCode.h"

namespace velto {

enum class EventType {
  MouseDown,
  MouseUp,
  MouseMove,
  MouseDrag,
  KeyDown,
  KeyUp,
  ScrollWheel,
  Text
};
VELTO_ENUM(EventType, MouseDown, MouseUp, MouseMove, MouseDrag, KeyDown, KeyUp, ScrollWheel, Text);

// One pointer or keyboard event, for user interfaces that need them in order and with key repeats.
struct Event {
  static void Describe(Class<Event>& c);

  // The last one of this frame.
  static std::optional<Event> GetCurrent();

  EventType type = EventType::MouseMove;
  KeyCode keyCode = KeyCode::None;  // also of a mouse button
  std::string text;
  Vector2 mousePosition;
  Vector2 delta;  // moved or scrolled
  bool shift = false;
  bool control = false;
  bool alt = false;
};

}  // namespace velto
