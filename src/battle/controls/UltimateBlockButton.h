#pragma once

#include "battle/controls/TouchAreaButton.h"

// Reports the start and end of a block as "pressFive" and "releaseTwo", and every release as
// "releaseThree".
class UltimateBlockButton : public TouchAreaButton {
 public:
  static void Describe(velto::Class<UltimateBlockButton>& c);

  // The seconds after which a press is a block.
  static inline float PressDuration = 0.06f;

 private:
  void DealInput() override;
  void OnRelease() override;

  bool blockTriggered = false;
};
