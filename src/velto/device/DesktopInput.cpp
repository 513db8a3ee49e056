/*
 * Turns SDL's events into the engine's own list of input changes. Poll empties SDL's queue through
 * ReadEvent, which hands each kind of event to a small reader that appends changes in the order
 * the events came. Positions go through ToScreen, so that mouse and touch share one coordinate
 * system. After the events, KeepPadOpen looks after the one controller in use and reports when it
 * comes or goes. The state kept between polls is the controller's instance id and whether
 * controllers may be used.
 */
#include "velto/device/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "velto/device/Gamepad.h"
#include "velto/device/KeyCode.h"
#include "velto/device/Screen.h"
#include "velto/device/Window.h"

namespace velto {
namespace {

using Change = InputChange::Kind;
using Changes = std::vector<InputChange>;

// Three quarters of SDL's full strength, 0xFFFF.
constexpr Uint16 kRumbleStrength = 0xC000;
constexpr Uint32 kRumbleMilliseconds = 250;

// Gives the value of the first pair with this key, or nothing. The tables are short, so a plain
// search will do.
template <class From, class To, std::size_t N>
std::optional<To> LookUp(const std::pair<From, To> (&table)[N], int from) {
  for (const auto& [key, value] : table) {
    if (key == from) return value;
  }
  return std::nullopt;
}

template <class E>
std::int64_t CodeOf(E value, int offset = 0) {
  return static_cast<std::int64_t>(value) + offset;
}

// Gives nothing for a key that the engine has no code for. Up to Delete, SDL's codes and KeyCode
// share their numbers, so such a key passes unchanged if KeyCode has it. The two ranges count on
// consecutive codes on both sides: F3 is F1 + 2. Keypad 0 is in the table because SDL puts it
// after keypad 9.
std::optional<std::int64_t> KeyCodeOf(SDL_Keycode key) {
  using enum KeyCode;
  // clang-format off
  static constexpr std::pair<SDL_KeyCode, KeyCode> kKeys[] = {
      {SDLK_AC_BACK, Escape}, {SDLK_KP_0, Keypad0}, {SDLK_KP_PERIOD, KeypadPeriod},
      {SDLK_KP_DIVIDE, KeypadDivide}, {SDLK_KP_MULTIPLY, KeypadMultiply},
      {SDLK_KP_MINUS, KeypadMinus}, {SDLK_KP_PLUS, KeypadPlus}, {SDLK_KP_ENTER, KeypadEnter},
      {SDLK_UP, UpArrow}, {SDLK_DOWN, DownArrow}, {SDLK_RIGHT, RightArrow}, {SDLK_LEFT, LeftArrow},
      {SDLK_INSERT, Insert}, {SDLK_HOME, Home}, {SDLK_END, End}, {SDLK_PAGEUP, PageUp},
      {SDLK_PAGEDOWN, PageDown}, {SDLK_LSHIFT, LeftShift}, {SDLK_RSHIFT, RightShift},
      {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl}, {SDLK_LALT, LeftAlt},
      {SDLK_RALT, RightAlt}, {SDLK_CAPSLOCK, CapsLock}, {SDLK_APPLICATION, Menu}};
  // clang-format on
  if (key > 0 && key <= SDLK_DELETE && EnumOf<KeyCode>().Accepts(key)) return key;
  if (key >= SDLK_F1 && key <= SDLK_F12) return CodeOf(F1, key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return CodeOf(Keypad1, key - SDLK_KP_1);
  if (const std::optional<KeyCode> code = LookUp(kKeys, key)) return CodeOf(*code);
  return std::nullopt;
}

// From the window's pixels, counted from the top left.
Vector2 ToScreen(float x, float y) {
  const PixelRect picture = Window::GetPictureRect();
  // Flips y to count upwards, then measures from the picture's lower left corner. With a window
  // 800 high and a picture 800 by 800 at x 100, shown for a 400 by 400 screen, the pixel (500,
  // 200) becomes (400, 600) and then (200, 300). A point beside the picture falls outside the
  // screen's range and is not clamped.
  const Vector2 fromCorner(x - picture.x, Window::GetHeight() - y - picture.y);
  return fromCorner * Screen::GetSize() / Vector2(picture.width, picture.height);
}

InputChange MouseMoveTo(int x, int y) {
  // SDL gives the mouse in window units, which are larger than pixels on a dense display.
  const float density = Window::GetPixelDensity();
  return {
      .kind = Change::MouseMove, .position = ToScreen(x * density, y * density), .fromMouse = true};
}

void ReadMouseButton(const SDL_MouseButtonEvent& event, Changes& changes) {
  static constexpr std::pair<int, KeyCode> kButtons[] = {{SDL_BUTTON_LEFT, KeyCode::Mouse0},
                                                         {SDL_BUTTON_RIGHT, KeyCode::Mouse1},
                                                         {SDL_BUTTON_MIDDLE, KeyCode::Mouse2}};
  const std::optional<KeyCode> button = LookUp(kButtons, event.button);
  if (!button) return;
  // The move goes first, so that the button changes where the pointer is now. Buttons other than
  // these three add nothing, not even the move.
  changes.push_back(MouseMoveTo(event.x, event.y));
  changes.push_back(
      {event.state == SDL_PRESSED ? Change::KeyDown : Change::KeyUp, CodeOf(*button)});
}

void ReadFinger(Change kind, const SDL_TouchFingerEvent& event, Changes& changes) {
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
  // A screen that cannot feel pressure reports 1. One that can gives 0 to 1, where we give 0 to 5.
  constexpr float kHardestPress = 5;
  // Half pressure, 0.5, gives 2.5, and a full 1 gives 0, which stands for unknown.
  const float pressure = event.pressure < 1 ? event.pressure * kHardestPress : 0;
  changes.push_back({kind, event.fingerId, pressure,
                     ToScreen(event.x * Window::GetWidth(), event.y * Window::GetHeight())});
}

void ReadWindow(const SDL_WindowEvent& event, Changes& changes) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A new size goes straight to the window and adds no change to the list.
      return Window::NoteResized();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return changes.push_back({.kind = Change::Focus, .value = 1});
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The value is left at zero, which means that focus was lost; for a pause below, it means
      // that the pause is over.
      return changes.push_back({.kind = Change::Focus});
    case SDL_WINDOWEVENT_MINIMIZED:
      return changes.push_back({.kind = Change::Pause, .value = 1});
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return changes.push_back({.kind = Change::Pause});
  }
}

// A button in the table becomes a button change. Any other, the directional pad's four among them,
// makes both hat axes be reported anew.
void ReadPadButton(const SDL_ControllerButtonEvent& event, Changes& changes) {
  using enum GamepadButton;
  static constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, A},
      {SDL_CONTROLLER_BUTTON_B, B},
      {SDL_CONTROLLER_BUTTON_X, X},
      {SDL_CONTROLLER_BUTTON_Y, Y},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, L1},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, R1},
      {SDL_CONTROLLER_BUTTON_BACK, Back},
      {SDL_CONTROLLER_BUTTON_START, Start}};
  if (const std::optional<GamepadButton> button = LookUp(kButtons, event.button)) {
    changes.push_back({Change::PadButton, CodeOf(*button), event.state ? 1.0f : 0.0f});
    return;
  }
  const auto held = [pad = SDL_GameControllerFromInstanceID(event.which)](auto button) {
    return static_cast<float>(SDL_GameControllerGetButton(pad, button));
  };
  // Each axis is the difference of two opposite buttons, so both held together give 0. Up alone
  // gives 0 - 1 = -1, as up is negative.
  changes.push_back(
      {Change::PadAxis, CodeOf(GamepadAxis::HatX),
       held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
  changes.push_back({Change::PadAxis, CodeOf(GamepadAxis::HatY),
                     held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) - held(SDL_CONTROLLER_BUTTON_DPAD_UP)});
}

void ReadPadAxis(const SDL_ControllerAxisEvent& event, Changes& changes) {
  // SDL's axes run from -32768 to 32767, so the lowest value would come out just below -1.
  const float value = std::max(-1.0f, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
  if (event.axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
    // SDL's four stick axes are numbered from 0 in the order of GamepadAxis from StickX on: axis 2
    // is RightStickX. Both orders must stay the same.
    changes.push_back({Change::PadAxis, CodeOf(GamepadAxis::StickX, event.axis), value});
    return;
  }
  const bool isLeft = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
  // Triggers become plain buttons: 16384 of 32767 is just over half and counts as down, 16383 does
  // not.
  changes.push_back({Change::PadButton, CodeOf(isLeft ? GamepadButton::L2 : GamepadButton::R2),
                     value > 0.5f ? 1.0f : 0.0f});
}

void ReadEvent(const SDL_Event& event, Changes& changes) {
  switch (event.type) {
    case SDL_QUIT:
      return changes.push_back({Change::Quit});
    case SDL_WINDOWEVENT:
      return ReadWindow(event.window, changes);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<std::int64_t> key = KeyCodeOf(event.key.keysym.sym)) {
        // SDL repeats the key down event while a key is held, and the repeats are passed on.
        changes.push_back({event.type == SDL_KEYDOWN ? Change::KeyDown : Change::KeyUp, *key});
      }
      return;
    case SDL_TEXTINPUT:
      return changes.push_back({.kind = Change::Text, .text = event.text.text});
    case SDL_MOUSEMOTION:
      return changes.push_back(MouseMoveTo(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ReadMouseButton(event.button, changes);
    case SDL_MOUSEWHEEL:
      return changes.push_back(
          {.kind = Change::Scroll, .position = {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return ReadFinger(Change::TouchDown, event.tfinger, changes);
    case SDL_FINGERMOTION:
      return ReadFinger(Change::TouchMove, event.tfinger, changes);
    case SDL_FINGERUP:
      return ReadFinger(Change::TouchUp, event.tfinger, changes);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return ReadPadButton(event.cbutton, changes);
    case SDL_CONTROLLERAXISMOTION:
      return ReadPadAxis(event.caxis, changes);
  }
}

}  // namespace

// The controller subsystem is started only for a visible window. If it fails to start, the
// keyboard, mouse and touch still work.
DesktopInput::DesktopInput()
    : hasPads_(Window::IsVisible() && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

DesktopInput::~DesktopInput() {
  // The controller must be closed while its subsystem still runs.
  ClosePad();
  if (hasPads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::Poll(Changes& changes) {
  if (!Window::IsVisible()) return;
  for (SDL_Event event; SDL_PollEvent(&event);) ReadEvent(event, changes);
  // This comes after the events, since handling them is what updates SDL's view of which
  // controllers are attached.
  if (hasPads_) KeepPadOpen(changes);
}

// Does nothing while the open controller is attached and wanted. Otherwise it closes it, reports
// that, and may open another in the same call, so one poll can report both. With use turned off
// the loop does not start.
void DesktopInput::KeepPadOpen(Changes& changes) {
  if (padId_ != kNoPad) {
    if (usePad_ && SDL_GameControllerGetAttached(SDL_GameControllerFromInstanceID(padId_))) return;
    ClosePad();
    changes.push_back({.kind = Change::PadPlug});
  }
  for (int device = 0; usePad_ && device < SDL_NumJoysticks(); ++device) {
    if (!SDL_IsGameController(device) || !SDL_GameControllerOpen(device)) continue;
    // The instance id is kept because a device's index can shift when others come or go. SDL finds
    // the opened controller again by this id.
    padId_ = SDL_JoystickGetDeviceInstanceID(device);
    changes.push_back({.kind = Change::PadPlug, .value = 1});
    return;
  }
}

void DesktopInput::ClosePad() {
  if (padId_ == kNoPad) return;
  // The id is cleared as it is taken, so a second call does nothing.
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(std::exchange(padId_, kNoPad)));
}

void DesktopInput::Rumble() {
  if (padId_ == kNoPad) return;
  SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(padId_), kRumbleStrength,
                           kRumbleStrength, kRumbleMilliseconds);
}

}  // namespace velto
