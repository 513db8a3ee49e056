#pragma once

#include "velto/scene/Component.h"

// A look-development aid: turns every fighter in the scene about its own up axis.
class CharacterShadeTest : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<CharacterShadeTest>& c);

  void OnEveryFrame() override;

  float angleSpeed = 30;  // degrees a second
};
