#pragma once

#include "velto/core/Class.h"

namespace velto {

enum class GamepadButton { A, B, X, Y, L1, R1, L2, R2, Back, Start };
VELTO_ENUM(GamepadButton, A, B, X, Y, L1, R1, L2, R2, Back, Start);

enum class GamepadAxis { HatX, HatY, StickX, StickY, RightStickX, RightStickY };
VELTO_ENUM(GamepadAxis, HatX, HatY, StickX, StickY, RightStickX, RightStickY);

// The first game controller that is plugged in, or the one that the replay plays. While none is
// connected it reads centred and released.
class Gamepad {
 public:
  static void Describe(Class<Gamepad>& c);

  static bool IsConnected();
  // -1 to 1; up is -1. The hat gives only -1, 0 and 1.
  static float GetAxis(GamepadAxis axis);
  // L2 and R2 are down past half their travel.
  static bool IsButtonHeld(GamepadButton button);

  // Closes the pad and ignores every other one, until AutoConnect.
  static void Disconnect();
  static void AutoConnect();
};

}  // namespace velto
