/*
 * Packs one input into an event and hands it to the player's Lua module. The fields described here
 * are what the script reads.
 */
#include "battle/controls/PlayerInputEvent.h"

#include "scripting/bridge/LuaComponent.h"

using namespace velto;

void PlayerInputEvent::Describe(Class<PlayerInputEvent>& c) {
  c.Doc("What a player's dealPlayerInputEvent is given.")
      .Field("intParameter", &PlayerInputEvent::intParameter)
      .Doc("A swipe's direction: 4 right, 3 left, else 0.")
      .Field("stringParameter", &PlayerInputEvent::stringParameter)
      .Field("floatParameter", &PlayerInputEvent::floatParameter)
      .Doc("The seconds that the press has lasted.")
      .Field("boolParameter", &PlayerInputEvent::boolParameter);
}

PlayerInputEvent::PlayerInputEvent(int number, std::string name, float seconds, bool flag)
    : intParameter(number),
      stringParameter(std::move(name)),
      floatParameter(seconds),
      boolParameter(flag) {}

void PlayerInputEvent::Send(SceneObject* player, int number, std::string name, float seconds,
                            bool flag) {
  // A null player, or one without a Lua component, drops the input silently, so callers need no
  // test.
  LuaComponent* script = player ? player->GetComponent<LuaComponent>() : nullptr;
  if (!script) return;
  // Each call makes its own event, so a script may keep one without the next input changing it.
  script->CallLuaFunction("dealPlayerInputEvent",
                          Make<PlayerInputEvent>(number, std::move(name), seconds, flag));
}
