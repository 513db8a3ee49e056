/*
 * Rotates all Alive objects in the scene a little each frame.
 */
#include "render/animators/CharacterShadeTest.h"

#include "battle/characters/Alive.h"
#include "velto/scene/Scene.h"
#include "velto/scene/Time.h"

using namespace velto;

void CharacterShadeTest::Describe(Class<CharacterShadeTest>& c) {
  c.Base<ScriptBehaviour>().Field("angleSpeed", &CharacterShadeTest::angleSpeed);
}

void CharacterShadeTest::OnEveryFrame() {
  // Scaled by frame time: at 30 degrees a second, a frame of 0.02 seconds turns 0.6 degrees.
  const Quaternion turn = FromEuler({0, angleSpeed * Time::GetDeltaTime(), 0});
  for (Alive* fighter : Scene::FindAll<Alive>()) fighter->GetTransform().Rotate(turn);
}
