/*
 * Answers the game's questions about input and keeps no state of its own. The queries read the
 * InputState that InputHub picks for the moment, so one call can answer differently inside a
 * physics step and outside it. "Down" and "up" come from two bit sets, what is held and what has
 * changed in this step, and mouse buttons are key codes in the same sets. Injected lines go the
 * other way, into the hub's queue, and show only after a view has stepped.
 */
#include "velto/device/Input.h"

#include <cmath>

#include "velto/core/Math.h"
#include "velto/core/Text.h"
#include "velto/device/InputHub.h"
#include "velto/device/InputLine.h"

namespace velto {
namespace {

constexpr int kMouseButtons = 3;
constexpr float kMouseAxisScale = 0.1f;
// A tilt of 0.19 counts as 0, while 0.3 counts in full as 0.3: the rest of the range is not
// stretched.
constexpr float kStickDeadZone = 0.2f;

const InputState& GetState() { return InputHub::Get().GetState(); }

KeyCode KeyOfButton(int button) {
  Require(button >= 0 && button < kMouseButtons, "There is no mouse button {0}", button);
  // The codes of the three buttons must follow each other in KeyCode: button 2 becomes Mouse0 + 2.
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool HasChanged(KeyCode key) { return GetState().changed.test(static_cast<std::size_t>(key)); }

// The bool becomes 0 or 1, so holding both keys of a pair counts no more than holding one.
float EitherHeld(KeyCode one, KeyCode other) { return Input::GetKey(one) || Input::GetKey(other); }

float PadDirection(GamepadAxis hat, GamepadAxis stick) {
  const float tilt = Gamepad::GetAxis(stick);
  return Gamepad::GetAxis(hat) + (std::abs(tilt) < kStickDeadZone ? 0 : tilt);
}

template <class T>
std::vector<T> CopyOf(std::span<const T> items) {
  return {items.begin(), items.end()};
}

}  // namespace

void Input::Describe(Class<Input>& c) {
  c.Doc("Touches, the pointer and keys. The mouse is also a touch, and a touch also the pointer.")
      .StaticProperty("touchCount", &GetTouchCount)
      .StaticProperty("touches", [] { return CopyOf(GetTouches()); })
      .StaticMethod("GetTouch(index)", &GetTouch)
      .Doc("Counts from 0, in the order of the finger ids.")
      .StaticProperty("touchPressureSupported", &IsTouchPressureSupported)
      .StaticProperty("mousePosition", &GetMousePosition)
      .StaticProperty("mousePresent", &IsMousePresent)
      .StaticProperty("mouseScrollDelta", &GetMouseScrollDelta)
      .StaticMethod("GetMouseButton(button)", &GetMouseButton)
      .StaticMethod("GetMouseButtonDown(button)", &GetMouseButtonDown)
      .StaticMethod("GetMouseButtonUp(button)", &GetMouseButtonUp)
      .StaticMethod("GetKey(key)", &GetKey)
      .StaticMethod("GetKeyDown(key)", &GetKeyDown)
      .StaticMethod("GetKeyUp(key)", &GetKeyUp)
      .StaticProperty("anyKey", &IsAnyKeyHeld)
      .StaticProperty("anyKeyDown", &IsAnyKeyDown)
      .StaticProperty("inputString", &GetInputString)
      .StaticProperty("events", [] { return CopyOf(GetEvents()); })
      .StaticMethod("GetAxis(name)", &GetAxis)
      .Doc("\"Horizontal\", \"Vertical\", \"Mouse X\", \"Mouse Y\" or \"Mouse ScrollWheel\".");
}

std::span<const Touch> Input::GetTouches() { return GetState().touches; }

Touch Input::GetTouch(int index) {
  Require(index >= 0 && index < GetTouchCount(), "There is no touch {0} among {1}", index,
          GetTouchCount());
  return GetTouches()[static_cast<std::size_t>(index)];
}

bool Input::IsTouchPressureSupported() { return InputHub::Get().HasFeltPressure(); }

Vector2 Input::GetMousePosition() { return GetState().pointer; }
bool Input::IsMousePresent() { return GetState().pointerIsMouse; }
Vector2 Input::GetMouseScrollDelta() { return GetState().scroll; }
bool Input::GetMouseButton(int button) { return GetKey(KeyOfButton(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(KeyOfButton(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(KeyOfButton(button)); }

bool Input::GetKey(KeyCode key) { return GetState().held.test(static_cast<std::size_t>(key)); }
// InputView lets a key change at most once per step, so "changed and held now" can only mean that
// it went down. A keyboard's repeat leaves the changed bit alone and does not count again.
bool Input::GetKeyDown(KeyCode key) { return HasChanged(key) && GetKey(key); }
bool Input::GetKeyUp(KeyCode key) { return HasChanged(key) && !GetKey(key); }
bool Input::IsAnyKeyHeld() { return GetState().held.any(); }
bool Input::IsAnyKeyDown() { return (GetState().held & GetState().changed).any(); }
const std::string& Input::GetInputString() { return GetState().text; }
std::span<const Event> Input::GetEvents() { return GetState().events; }

float Input::GetAxis(std::string_view name) {
  using enum KeyCode;
  using enum GamepadAxis;
  if (name == "Mouse X") return GetState().pointerDelta.x * kMouseAxisScale;
  if (name == "Mouse Y") return GetState().pointerDelta.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return GetState().scroll.y * kMouseAxisScale;
  if (name == "Horizontal") {
    // Opposite keys cancel out. Right held with the stick at 0.5 gives 1 - 0 + 0.5 = 1.5, cut to
    // 1.
    return Clamp(EitherHeld(RightArrow, D) - EitherHeld(LeftArrow, A) + PadDirection(HatX, StickX),
                 -1, 1);
  }
  Require(name == "Vertical", "There is no input axis \"{0}\"", name);
  // The pad's vertical axes count down as positive, hence the minus: a stick at -0.5 alone gives 0
  // - 0 + 0.5 = 0.5, which is up.
  return Clamp(EitherHeld(UpArrow, W) - EitherHeld(DownArrow, S) - PadDirection(HatY, StickY), -1,
               1);
}

bool Input::HasReplayLeft() { return InputHub::Get().HasReplayLeft(); }

void Input::NoteMoment(std::string_view name) { InputHub::Get().GetReplay().NoteMoment(name); }

void Input::Inject(std::string_view lines) {
  // Lines are queued one by one, so when a later one raises an Error, those before it still
  // arrive.
  for (const std::string& line : Split(lines, '\n')) {
    for (const InputChange& change : ParseInputLine(line)) InputHub::Get().Inject(change);
  }
}

}  // namespace velto
