/*
 * Answers scripts' questions about the controller from the input hub's current state, without
 * asking the device itself. Connecting and disconnecting only tell the hub whether to use one.
 */
#include "velto/device/Gamepad.h"

#include "velto/device/InputHub.h"

namespace velto {
namespace {

const InputState::Pad& GetPad() { return InputHub::Get().GetState().pad; }

}  // namespace

void Gamepad::Describe(Class<Gamepad>& c) {
  c.Doc("The first game controller. While none is connected it reads centred and released.")
      .StaticProperty("isConnected", &IsConnected)
      .StaticMethod("GetAxis(axis)", &GetAxis)
      .Doc("-1 to 1; up is -1.")
      .StaticMethod("IsButtonHeld(button)", &IsButtonHeld);
}

bool Gamepad::IsConnected() { return InputHub::Get().IsPadInUse() && GetPad().plugged; }

float Gamepad::GetAxis(GamepadAxis axis) {
  // The enum's value is the index, so the axes are stored in the order of GamepadAxis: StickX
  // reads element 2.
  return IsConnected() ? GetPad().axes.at(static_cast<std::size_t>(axis)) : 0;
}

bool Gamepad::IsButtonHeld(GamepadButton button) {
  return IsConnected() && GetPad().held.test(static_cast<std::size_t>(button));
}

void Gamepad::Disconnect() { InputHub::Get().UsePad(false); }

void Gamepad::AutoConnect() { InputHub::Get().UsePad(true); }

}  // namespace velto
