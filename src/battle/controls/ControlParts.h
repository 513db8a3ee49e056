#pragma once

#include <string_view>

#include "ui/input/TouchPlane.h"
#include "velto/scene/Component.h"

// A part of a control: the component of this child, or of the control's own object for no name.
// Raises an Error that names what is missing.
velto::Component& RequirePart(const velto::Component& control, std::string_view child,
                              const velto::ClassInfo& partClass);

template <class T>
T& RequirePart(const velto::Component& control, std::string_view child = {}) {
  return static_cast<T&>(RequirePart(control, child, velto::ClassOf<T>()));
}
