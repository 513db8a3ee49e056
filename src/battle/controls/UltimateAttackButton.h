#pragma once

#include "battle/controls/TouchAreaButton.h"

// Reports a tap as "releaseOne", and the start and end of a hold as "pressTwo" and "pressThree".
class UltimateAttackButton : public TouchAreaButton {
 public:
  static void Describe(velto::Class<UltimateAttackButton>& c);

  // The seconds after which a press is a hold. The limit of a tap does not follow it.
  static inline float PressDuration = 0.2f;

  bool _canHeavyAttack = true;

 private:
  void DealInput() override;
  void OnPress() override { CheckPriorityColliders(true); }
  void OnRelease() override;

  bool _heavyAttackTriggered = false;
};
