#pragma once

#include "render/effects/XEffectComponent.h"

// Moves an effect along a straight line, and asks on arrival whether it is done. If so, it stops
// the effect and removes itself. A path ends with the play in which it began.
class PathUntil : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<PathUntil>& c);

  void StartPath(velto::Vector3 source, velto::Vector3 target, float duration,
                 velto::Callback<bool()> callback);

  void OnEveryFrame() override;

 private:
  int GetEffectId() const;
  void Arrive();

  velto::Vector3 srcPos{0, 0, 0};
  velto::Vector3 dstPos{0, 0, 0};
  bool isStartPath = false;
  float durtionTime = 0;
  float elapseTime = 0;
  velto::Callback<bool()> hitCallback;
  int effectId_ = 0;
};
