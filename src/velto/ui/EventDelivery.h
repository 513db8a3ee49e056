// Finding the objects that handle an event, and handing it to them.
#pragma once

#include <vector>

#include "velto/ui/PointerHandlers.h"

namespace velto::ui {

template <class Handler>
Handler* AsHandler(Component* component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The nearest object at or above this one that has a handler of one of these kinds.
template <class... Handlers>
SceneObject* FindReceiver(SceneObject* object) {
  for (; object; object = object->GetParent()) {
    for (Component* component : object->GetComponents()) {
      if ((AsHandler<Handlers>(component) || ...)) return object;
    }
  }
  return nullptr;
}

// Calls the method on each of the object's handlers; a null object has none.
template <class Handler, class... A>
void Deliver(SceneObject* object, void (Handler::*method)(A&...), A&... arguments) {
  if (!object) return;
  for (Component* component : std::vector(object->GetComponents())) {
    Handler* handler = AsHandler<Handler>(component);
    if (handler) Guarded([&] { (handler->*method)(arguments...); });
  }
}

}  // namespace velto::ui
