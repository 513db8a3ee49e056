#pragma once

#include "battle/fighter/HeroComponentBase.h"

// What the characters that are only looked at, in windows and dialogs, have in common.
class ShownCharacter : public HeroComponentBase {
 protected:
  void TakeAnchors();
  // Gives the new instance if it is a sound, which removes itself when it has played.
  velto::SceneObject* StartSound(const velto::AnimationEvent& event);
};
