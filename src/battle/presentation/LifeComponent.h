#pragma once

#include "velto/scene/Component.h"

// Switches its object off a while after each time that it is switched on.
class LifeComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<LifeComponent>& c);

  void OnEveryFrame() override;
  void OnDisabled() override { elapse_ = 0; }

  float time = 0;  // seconds

 private:
  float elapse_ = 0;
};
