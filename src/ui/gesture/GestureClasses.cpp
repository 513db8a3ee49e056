/*
 * Registers the gesture type, event and control on the given class list.
 */
#include "ui/gesture/GestureClasses.h"

#include "ui/gesture/UIGestureControl.h"

void AddGestureClasses(velto::ClassList& list) {
  list.Script<UIGestureType, UIGestureEvent, UIGestureControl>();
}
