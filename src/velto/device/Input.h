#pragma once

#include <span>
#include <string>
#include <string_view>

#include "velto/device/Event.h"
#include "velto/device/KeyCode.h"
#include "velto/device/Touch.h"

namespace velto {

// Touches, the pointer and keys, in the screen's pixels from the bottom left. The mouse is also a
// touch, and the first touch also the pointer.
//
// "Began", "down" and "up" hold for one frame. Inside a physics step they hold for one step, so
// both kinds of hook see each of them exactly once, at any frame rate. A touch that begins and ends
// between two frames begins in one frame and ends in the next.
class Input {
 public:
  static void Describe(Class<Input>& c);

  // In the order of their finger ids. The span is good until the next frame or physics step.
  static std::span<const Touch> GetTouches();
  static int GetTouchCount() { return static_cast<int>(GetTouches().size()); }
  static Touch GetTouch(int index);
  // Whether a touch has ever come with a pressure of its own, or one in the replay will.
  static bool IsTouchPressureSupported();

  static Vector2 GetMousePosition();
  // Whether the pointer was last moved by a mouse, which hovers, and not by a finger.
  static bool IsMousePresent();
  static Vector2 GetMouseScrollDelta();
  // 0 is the first button, 1 the second, 2 the middle one.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool IsAnyKeyHeld();
  static bool IsAnyKeyDown();
  // The text typed since the frame before.
  static const std::string& GetInputString();
  static std::span<const Event> GetEvents();

  // "Mouse X" and "Mouse Y" (a tenth of the pixels moved), "Mouse ScrollWheel", and "Horizontal"
  // and "Vertical" (-1 to 1, from the arrow keys, WASD and the gamepad; up is positive).
  static float GetAxis(std::string_view name);

  // Whether the replay has events still to come, in the sections that have started.
  static bool HasReplayLeft();
  // Starts the replay's next section of this name. Whoever shows a modal dialog notes "dialog".
  static void NoteMoment(std::string_view name);

  // Takes events as a replay file writes them, without the time: "touch down 0 640 360". They
  // arrive with the next frame. Raises an Error for a malformed line.
  static void Inject(std::string_view lines);
};

}  // namespace velto
