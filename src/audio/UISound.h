#pragma once

#include <string>

#include "velto/scene/Component.h"

// Plays a registered sound when the button or toggle beside it is used, or whenever it is shown.
class UISound : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UISound>& c);

  void PlaySound();
  void SwitchPlaySound(bool isOn);

  void OnEnabled() override;
  void OnFirstFrame() override;

  std::string soundDefine;
  std::string soundDefine2;  // for a toggle that turns off
  bool autoPlay = false;     // play at every enabling, and listen to no control
};
