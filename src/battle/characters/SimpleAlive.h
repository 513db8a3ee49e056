#pragma once

#include "battle/characters/ShownCharacter.h"

// A character model inside a window. Its effects and sounds end with the state that began them.
class SimpleAlive final : public ShownCharacter {
 public:
  static void Describe(velto::Class<SimpleAlive>& c);

  void OnCreated() override;
  void OnLateFrame() override;
  void OnDisabled() override { OnAnimatorStateChange(0, 0); }

  bool isUIPlay = false;

 private:
  void OnAnimationEffect(velto::AnimationEvent& event);
  void OnAnimationSound(velto::AnimationEvent& event);
  void OnAnimatorStateChange(int previous, int current);

  int currentAnimatorState = 0;
  std::vector<velto::Handle<velto::SceneObject>> _currentSoundList;
};
