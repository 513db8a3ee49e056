#pragma once

#include "ui/tween/TinyTweenEngine.h"
#include "velto/scene/Transform.h"

// A script's handle of one tween of the small engine.
class TweenMiddleman : public velto::Shared {
 public:
  static void Describe(velto::Class<TweenMiddleman>& c);

  explicit TweenMiddleman(nTinyTween::TweenBase* tween) : _tween(tween) {}

 private:
  velto::Ref<nTinyTween::TweenBase> _tween;
};

// The scripts' door to the small tween engine.
class TinyTween : public velto::Shared {
 public:
  static void Describe(velto::Class<TinyTween>& c);

  static velto::Ref<TweenMiddleman> DoMove(velto::Transform& trans, velto::Vector3 targetPos,
                                           float duration, bool snapping);
  static void Update(float dt) { nTinyTween::TweenManager::Instance().Update(dt); }
  static void ClearTweens() { nTinyTween::TweenManager::Instance().ClearAll(); }
};
