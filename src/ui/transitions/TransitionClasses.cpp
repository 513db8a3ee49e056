/*
 * Registers the window transition components and the enums they use with the class list.
 */
#include "ui/transitions/TransitionClasses.h"

#include "ui/transitions/WinAction.h"

void AddTransitionClasses(velto::ClassList& list) {
  list.Script<WinAction, FadeWinAction, ACTION_TYPE, DIRECTION_TYPE, SHOW_OPEN_RULE>()
      .Script<GroupWinAction, PositionWinAction, RotationWinAction, ScaleWinAction>();
}
