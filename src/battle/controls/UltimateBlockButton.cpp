#include "battle/controls/UltimateBlockButton.h"

namespace {

constexpr int kAfterAttackButton = 2;

}  // namespace

void UltimateBlockButton::Describe(velto::Class<UltimateBlockButton>& c) {
  c.Base<TouchAreaButton>().Order(kAfterAttackButton);
}

void UltimateBlockButton::DealInput() {
  if (!_pressed) {
    if (std::exchange(blockTriggered, false)) Send("releaseTwo", _detectedSwipe);
    return;
  }
  const bool isDue = !blockTriggered && !_detectedSwipe && _pressDuration >= PressDuration;
  // A priority collider hears of a finger that rests on it in every step.
  if (!isDue || CheckPriorityColliders(true)) return;
  blockTriggered = true;
  Send("pressFive", true);
}

void UltimateBlockButton::OnRelease() {
  if (!CheckPriorityColliders(false)) Send("releaseThree", _detectedSwipe);
}
