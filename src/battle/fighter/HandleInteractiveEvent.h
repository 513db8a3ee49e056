#pragma once

#include "velto/scene/Component.h"

// Swallows the effect events of an animated object that is no fighter.
class HandleInteractiveEvent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<HandleInteractiveEvent>& c) {
    c.Base<ScriptBehaviour>().Message("OnAnimationEffect", [](HandleInteractiveEvent&) {});
  }
};
