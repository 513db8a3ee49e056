#pragma once

#include "velto/scene/Component.h"

// Grows a button smoothly while it is "large", and swaps its two icons.
class BtnScaleAnimation : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BtnScaleAnimation>& c);

  void SetLarge(bool large);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Handle<velto::SceneObject> normalIcon;
  velto::Handle<velto::SceneObject> largeIcon;
  float tScale = 1.3f;  // the scale when fully large
  float lSpeed = 10;    // progress per second
  bool isAuto = true;   // shrink whenever no finger touches the screen

 private:
  float tElapse_ = 0;
  bool isLarging_ = false;
};

class BtnScaleObject : public BtnScaleAnimation {};
