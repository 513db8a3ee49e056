#pragma once

#include "velto/scene/SceneObject.h"

class HeroComponentBase;

// A character's blob shadow: lies on the shadow plane under the middle of the body, and shrinks as
// the character rises.
class SolidShadow : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<SolidShadow>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  float groundHeight = 0.02f;
  float heightScale = 0.2f;     // the size lost per unit of height
  bool localPositionY = false;  // pins the local height too, and tints the shared material
  float alpha = 0.5f;
  float scale = 1;
  velto::Handle<velto::Transform> owner;  // whose height counts; by default the character's

 private:
  velto::Handle<HeroComponentBase> heroComponent;
};
