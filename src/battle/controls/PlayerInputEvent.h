#pragma once

#include <string>

#include "velto/scene/SceneObject.h"

// One input, as the attack and block buttons and the swipe detector report it.
class PlayerInputEvent : public velto::Shared {
 public:
  static void Describe(velto::Class<PlayerInputEvent>& c);

  // Calls "dealPlayerInputEvent" of the player's module with a new event, if there is such a thing.
  static void Send(velto::SceneObject* player, int number, std::string name, float seconds,
                   bool flag);

  PlayerInputEvent(int number, std::string name, float seconds, bool flag);

  int intParameter;
  std::string stringParameter;
  float floatParameter;
  bool boolParameter;
};
