/*
 * Describes Event to scripts and finds the frame's latest one in the list that Input keeps.
 */
#include "velto/device/Event.h"

#include "velto/device/Input.h"

namespace velto {

void Event::Describe(Class<Event>& c) {
  c.Doc("One pointer or keyboard event. Input.events lists those of the frame.")
      .StaticProperty("current", &GetCurrent)
      .Doc("The last event of this frame, or nil.")
      .Field("type", &Event::type)
      .Field("keyCode", &Event::keyCode)
      .Field("text", &Event::text)
      .Field("mousePosition", &Event::mousePosition)
      .Field("delta", &Event::delta)
      .Field("shift", &Event::shift)
      .Field("control", &Event::control)
      .Field("alt", &Event::alt);
}

// Returns a copy, so what the caller holds does not change with the list. A frame without events
// gives nothing, which scripts see as nil.
std::optional<Event> Event::GetCurrent() {
  if (Input::GetEvents().empty()) return std::nullopt;
  return Input::GetEvents().back();
}

}  // namespace velto
