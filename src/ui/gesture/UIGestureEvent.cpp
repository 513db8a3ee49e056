/*
 * Registers the gesture event for scripts, which can also create one with no arguments. The fields
 * are bound directly to the members, so a script reads what the control has last filled in.
 */
#include "ui/gesture/UIGestureEvent.h"

using namespace velto;

void UIGestureEvent::Describe(Class<UIGestureEvent>& c) {
  using Self = UIGestureEvent;
  c.Constructor<>()
      .Doc("What a gesture control tells its listeners; all listeners of a gesture share one.")
      .Field("type", &Self::type)
      .Field("startPosition", &Self::startPosition)
      .Doc("In screen pixels.")
      .Field("endPosition", &Self::endPosition)
      .Field("timeLength", &Self::timeLength)
      .Doc("Seconds from the gesture's start to this frame.")
      .Field("flexDelta", &Self::flexDelta)
      .Doc("The last pinch's change, kept for the other kinds.")
      .Field("rayCast", &Self::rayCast)
      .Doc("The front-most UI element at the end position.");
}
