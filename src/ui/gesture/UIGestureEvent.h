#pragma once

#include "velto/core/Class.h"
#include "velto/core/Enum.h"
#include "velto/core/Vector.h"
#include "velto/scene/SceneObject.h"

// All is a kind of listener only: it hears every gesture. There is no 9.
enum class UIGestureType {
  None = 0,
  Slip = 1,
  Flexible = 2,
  Down = 3,
  Up = 4,
  Move = 5,
  Click = 6,
  Hold = 7,
  ForceTouch = 8,
  All = 10,
};
VELTO_ENUM(UIGestureType, None, Slip, Flexible, Down, Up, Move, Click, Hold, ForceTouch, All);

// What a gesture control tells its listeners. A control has one, which every listener of a gesture
// gets, filled once for them all.
class UIGestureEvent final : public velto::Shared {
 public:
  static void Describe(velto::Class<UIGestureEvent>& c);

  UIGestureType type = UIGestureType::None;
  velto::Vector2 startPosition;  // screen pixels
  velto::Vector2 endPosition;
  float timeLength = 0;                       // seconds from the gesture's start to this frame
  float flexDelta = 0;                        // the last pinch's change; kept for the other kinds
  velto::Handle<velto::SceneObject> rayCast;  // the front-most UI element at the end position
};
