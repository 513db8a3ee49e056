#pragma once

#include <array>

#include "battle/controls/YoDataObject.h"
#include "velto/core/Callback.h"
#include "velto/device/Gamepad.h"
#include "velto/scene/Component.h"

// Lets a gamepad play like the joystick: it reports each change of direction, and each press of
// A, B, X, Y, L1, R1, L2 and R2 as 101 to 108.
class GamepadController : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<GamepadController>& c);

  void Reinit() { dealInputFunc = nullptr; }
  bool IsActive() const { return velto::Gamepad::IsConnected(); }
  // There is no dialog: the first pad is taken.
  void OpenConnectDialog() { AutoConnect(); }
  void AutoConnect() { velto::Gamepad::AutoConnect(); }
  void DisConnect() { velto::Gamepad::Disconnect(); }

  void OnCreated() override { AutoConnect(); }
  void OnEveryFrame() override;
  void OnDestroyed() override { Reinit(); }

  // The pad is not polled without one.
  velto::Callback<void(int)> dealInputFunc;

 private:
  static constexpr int kButtonCount = 8;

  bool IsListenedTo() const { return dealInputFunc && !IsDoomed(); }
  JoyStickStatus ReadStick();

  velto::Ref<YoDataObject> yoObj_;
  JoyStickStatus preStatus_ = JoyStickStatus::CENTER;
  std::array<bool, kButtonCount> buttonStatus_{};
};
