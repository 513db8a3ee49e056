/*
 * Polls the gamepad each frame and passes changes to one handler as numbers. The hat, or else the
 * stick, gives a direction, and the buttons give codes. The last state is kept, so a held
 * direction or button is reported once.
 */
#include "battle/controls/GamepadController.h"

#include <cmath>

#include "battle/ParamsForDebugComponent.h"
#include "velto/core/Math.h"

using namespace velto;
using enum JoyStickStatus;

namespace {

constexpr int kFirstButtonCode = 101;
// The stick rests only if both axes are below this: x 0.3 with y 0.1 already counts.
constexpr float kDeadZone = 0.25f;
constexpr int kCodesPerRow = 3;

JoyStickStatus ReadHat() {
  const int right = RoundToInt(Gamepad::GetAxis(GamepadAxis::HatX));
  const int down = RoundToInt(Gamepad::GetAxis(GamepadAxis::HatY));
  // Directions are numbered in rows of three, with higher rows further up: right 1 and down -1
  // give CENTER + 4, up and to the right.
  return static_cast<JoyStickStatus>(static_cast<int>(CENTER) + right - kCodesPerRow * down);
}

}  // namespace

void GamepadController::Describe(Class<GamepadController>& c) { c.Base<ScriptBehaviour>(); }

// Each call of the handler may take the handler, or this component, away.
void GamepadController::OnEveryFrame() {
  if (!IsListenedTo()) return;
  const JoyStickStatus hat = ReadHat();
  const JoyStickStatus status = hat == CENTER ? ReadStick() : hat;
  // The new state is stored before the handler runs, here and for the buttons.
  if (std::exchange(preStatus_, status) != status) dealInputFunc(static_cast<int>(status));

  for (int button = 0; button < kButtonCount && IsListenedTo(); ++button) {
    const bool isDown = Gamepad::IsButtonHeld(static_cast<GamepadButton>(button));
    const bool wasDown = std::exchange(buttonStatus_[button], isDown);
    if (isDown && !wasDown) dealInputFunc(kFirstButtonCode + button);
  }
}

// Of overlapping sectors, the first decides.
JoyStickStatus GamepadController::ReadStick() {
  // Tried again on each read until the sectors are there; until then the stick reads as centred.
  if (!yoObj_ && ParamsForDebugComponent::instance)
    yoObj_ = ParamsForDebugComponent::instance->yoDataObject_joy;
  const float x = Gamepad::GetAxis(GamepadAxis::StickX);
  const float y = Gamepad::GetAxis(GamepadAxis::StickY);
  if (!yoObj_ || (std::abs(x) < kDeadZone && std::abs(y) < kDeadZone)) return CENTER;

  // Brings the angle into 0 to 360, turning the other way from atan2: x 0, y 1 gives 90, then -90,
  // then 270.
  float angle = std::atan2(y, x) * -kRadToDeg;
  if (angle < 0) angle += 360;
  for (const YoDataObject::YoSectionData& sector : yoObj_->sectionDatas) {
    if (sector.Contains(angle)) return sector.GetStatus();
  }
  return CENTER;
}
