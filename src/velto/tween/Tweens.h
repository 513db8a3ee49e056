#pragma once

#include "velto/scene/Module.h"
#include "velto/tween/Tween.h"

namespace velto {

// Owns every live tween and advances them, in the order of their making. One that is made during a
// step waits for the next.
//
//   Tweens::Start<LinearTween>(Channel::FillAmount(bar), 0.5f, 0.1f).SetDelay(1);
class Tweens final : public Module {
 public:
  template <class T, class... A>
  static T& Start(A&&... arguments) {
    T& tween = *Make<T>(std::forward<A>(arguments)...);
    Add(tween);
    return tween;
  }

  // These give how many tweens had this target, or this target or id.
  static int Kill(const lua::Value& targetOrId, bool complete);
  static int Complete(const Shared& target, bool withInnerCallbacks);

  // Calls nothing.
  static void KillAll();

  ~Tweens() override;
  void BeginPhysicsStep() override;
  void AfterFrameHooks() override;
  void AfterLateHooks() override;

 private:
  static void Add(Tween& tween);
  static void Advance(Tween::Phase phase, float scaled, float unscaled);
};

}  // namespace velto
