/*
 * Runs the small engine's tweens through three lists of the manager. New tweens wait in one, the
 * walked list moves them, and killed ones pass to the last, where they complete and lose their
 * callbacks.
 */
#include "ui/tween/TinyTweenEngine.h"

#include "velto/core/Log.h"

using namespace velto;

// The 0 holds a tween at its start, yet its time runs on and it still completes.
float EaseGroup::DoEaseEvalute(XEase ease, float currentTime, float duration) {
  return ease == XEase::Linear ? EaseLinear(currentTime, duration) : 0;
}

// A tween that takes no time is at its end at once, also at the time 0.
float EaseGroup::EaseLinear(float currentTime, float duration) {
  // Past the duration the share stays 1, so a long step cannot overshoot: 0.5 of 2 gives 0.25, and
  // 3 of 2 gives 1.
  return duration > 0 && currentTime < duration ? currentTime / duration : 1;
}

namespace nTinyTween {

constexpr float _floatCorretion = 1000;

float CalculateCurrentMove(float start, float end, float currentMovePart) {
  const float value = (end - start) * currentMovePart + start;
  // A third of the way from 0 to 1 becomes 333 / 1000, so 0.333.
  return static_cast<float>(RoundToInt(value * _floatCorretion)) / _floatCorretion;
}

Vector3 CalculateCurrentMove(Vector3 start, Vector3 end, float currentMovePart) {
  return {CalculateCurrentMove(start.x, end.x, currentMovePart),
          CalculateCurrentMove(start.y, end.y, currentMovePart),
          CalculateCurrentMove(start.z, end.z, currentMovePart)};
}

void TweenBase::Describe(Class<TweenBase>& c) { c.Doc("A tween of the small engine."); }

void TweenBase::Kill(bool isDoComplete) {
  _markAsKill = true;
  _canDoComplete = isDoComplete;
}

void TweenBase::DoUpdateCall(float deltaTime) {
  _currentTime += deltaTime;
  if (_currentTime < _delay) return;
  Guarded([&] { MoveTo(EaseGroup::DoEaseEvalute(_easeType, _currentTime - _delay, _duration)); });
  // Strictly later than the end: with delay 1, duration 2 and steps of 0.5, the end value is set
  // at 3 and again at 3.5, which kills.
  if (_currentTime > _delay + _duration) Kill(true);
}

void TweenBase::DoComplete() const {
  if (_canDoComplete) Guarded(_onComplete);
}

TweenManager& TweenManager::Instance() {
  static TweenManager instance;
  return instance;
}

// The lists are walked by index, since callbacks may empty them.
void TweenManager::Update(float deltaTime) {
  // Tested before the flag is set, so a refused call leaves the running step's flag alone.
  Require(!isUpdating_, "TinyTween.Update cannot be called from a tween's callback");
  isUpdating_ = true;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _slidekitsList.size(); ++i) {
    TweenBase& tween = *_slidekitsList[i];
    // Comes before the pause test, so a paused tween can be killed too.
    if (tween.IsKilling()) {
      _tweensKillingList.emplace_back(&tween);
      continue;
    }
    // Closes the gaps in place: A, killed B, C becomes A, C.
    _slidekitsList[kept++] = &tween;
    if (!tween.IsPause()) tween.DoUpdateCall(deltaTime);
  }
  // If a callback emptied the list, kept may exceed its size, and growing would add null entries.
  _slidekitsList.resize(std::min(kept, _slidekitsList.size()));
  // Joined after the walk, so the cut above cannot drop them.
  _slidekitsList.insert(_slidekitsList.end(), _tweensAddList.begin(), _tweensAddList.end());
  _tweensAddList.clear();
  RemoveKilled();
  isUpdating_ = false;
}

void TweenManager::RemoveKilled() {
  for (std::size_t i = 0; i < _tweensKillingList.size(); ++i) {
    TweenBase& tween = *_tweensKillingList[i];
    tween.DoComplete();
    tween.Clear();
  }
  _tweensKillingList.clear();
}

// Killed tweens still waiting to complete lose that call.
void TweenManager::ClearAll() {
  for (auto* list : {&_tweensAddList, &_slidekitsList, &_tweensKillingList}) {
    // A callback that refers to its tween's handle would keep both for ever.
    for (const Ref<TweenBase>& tween : *list) tween->Clear();
    list->clear();
  }
}

}  // namespace nTinyTween
