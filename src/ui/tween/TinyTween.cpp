/*
 * Lets scripts make and steer tweens of the small engine. DoMove has the TweenManager create a
 * tween and wraps it in a TweenMiddleman, whose setters return the handle itself so that calls
 * chain. Manager and handle each hold a reference, so a script may keep the handle after the
 * manager has dropped the tween.
 */
#include "ui/tween/TinyTween.h"

using namespace velto;

void TweenMiddleman::Describe(Class<TweenMiddleman>& c) {
  using Self = TweenMiddleman;
  c.Constructor<nTinyTween::TweenBase*>("tween")
      .Method("SetDelay(delay)",
              [](Self& self, float delay) {
                self._tween->SetDelay(delay);
                return &self;
              })
      .Method("SetEase(easeType)",
              [](Self& self, XEase) {
                self._tween->SetEase(XEase::Linear);
                return &self;
              })
      .Doc("Always means Linear. The tween does not move until this is called.")
      .Method("OnComplete(onComplete)",
              [](Self& self, nTinyTween::TweenCallback onComplete) {
                self._tween->OnComplete(std::move(onComplete));
                return &self;
              })
      .Doc("Called one step after the tween's last.")
      .Method("ChangeEndValue(newEndValue, newDuration, isSnapStartTime)",
              [](Self& self, const lua::Value& end, float duration, std::optional<bool> snap) {
                // A missing flag counts as false, which keeps the old start. For a move from 0 to
                // 10 that stands at 4, a new end of 20 then runs from 0 to 20; with true it runs
                // from 4 to 20.
                self._tween->ChangeEndValue(end, duration, snap.value_or(false));
                return &self;
              })
      .Method("Pause", [](Self& self) { self._tween->Pause(); })
      .Method("Play", [](Self& self) { self._tween->Play(); })
      .Method("Kill(isDoComplete)", [](Self& self, bool complete) { self._tween->Kill(complete); });
}

void TinyTween::Describe(Class<TinyTween>& c) {
  c.Constructor<>()
      .StaticMethod("DoMove(trans, targetPos, duration, snapping)", &DoMove)
      .Doc("`snapping` changes nothing.")
      .StaticMethod("Update(dt)", &Update)
      .Doc("One step. Nothing else moves these tweens.")
      .StaticMethod("ClearTweens", &ClearTweens);
}

Ref<TweenMiddleman> TinyTween::DoMove(Transform& trans, Vector3 targetPos, float duration,
                                      bool /*snapping*/) {
  // The handle is tested at each move, as the tween may outlast the transform. The tween then runs
  // on and completes without moving anything.
  const auto move = [moved = Handle<Transform>(&trans)](Vector3 position) {
    if (moved) moved->SetPosition(position);
  };
  // The start is read now, not when the delay ends, so a transform moved in the meantime jumps
  // back to it.
  return Make<TweenMiddleman>(&nTinyTween::TweenManager::Instance().CreateTween<Vector3>(
      trans.GetPosition(), targetPos, duration, move));
}
