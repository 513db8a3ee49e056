/*
 * Enters the control classes in the class list. The polled pad, the two simple buttons and the
 * input event go in as Script, the battle controls and the joystick's data classes as Stored.
 */
#include "battle/controls/ControlClasses.h"

#include "battle/controls/ActivitySceneJoButton.h"
#include "battle/controls/BattleSkillButton.h"
#include "battle/controls/GamepadController.h"
#include "battle/controls/HoldTipButton.h"
#include "battle/controls/PlayerInputEvent.h"
#include "battle/controls/SwipeDetection.h"
#include "battle/controls/UltimateYoButton.h"

void AddControlClasses(velto::ClassList& list) {
  list.Script<ActivitySceneJoButton, BattleSkillButton, HoldTipButton, PlayerInputEvent>()
      .Stored<UltimateAttackButton, UltimateBlockButton, UltimateYoButton, SwipeDetection>()
      .Stored<GamepadController, YoDataObject, YoData>();
}
