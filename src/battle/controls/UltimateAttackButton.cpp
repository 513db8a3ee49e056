/*
 * Tells taps from holds: DealInput reports a hold once while the press lasts and its end one step
 * after the release, while OnRelease reports the tap.
 */
#include "battle/controls/UltimateAttackButton.h"

namespace {

constexpr int kAfterSwipeDetection = 1;
constexpr float kTapSeconds = 0.2f;

}  // namespace

void UltimateAttackButton::Describe(velto::Class<UltimateAttackButton>& c) {
  c.Base<TouchAreaButton>().Order(kAfterSwipeDetection);
}

void UltimateAttackButton::DealInput() {
  if (_pressed && _canHeavyAttack && _pressDuration >= PressDuration) {
    _canHeavyAttack = false;
    _heavyAttackTriggered = true;
    Send("pressTwo", true);
  } else if (!_pressed && _heavyAttackTriggered) {
    _canHeavyAttack = true;
    _heavyAttackTriggered = false;
    Send("pressThree", false);
  }
}

void UltimateAttackButton::OnRelease() {
  // Asked ahead of the other tests, so that the script also hears of a release that is no tap.
  const bool isTaken = CheckPriorityColliders(true);
  if (_pressDuration < kTapSeconds && !isTaken && !_detectedSwipe) Send("releaseOne", false);
  _canHeavyAttack = true;
}
