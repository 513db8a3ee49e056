// The small tween engine. It has nothing to do with the engine's tweens: it moves only when a
// script steps it, and rounds its values to thousandths so that two peers agree on them.
#pragma once

#include <vector>

#include "ui/tween/TweenEnums.h"
#include "velto/core/Callback.h"
#include "velto/lua/Value.h"

// The eases of the small engine. It knows only Linear; any other stays at 0.
class EaseGroup {
 public:
  static float DoEaseEvalute(XEase ease, float currentTime, float duration);
  static float EaseLinear(float currentTime, float duration);
};

namespace nTinyTween {

using TweenCallback = velto::Callback<void()>;

// The timing of a tween, whatever its value.
class TweenBase : public velto::Shared {
 public:
  static void Describe(velto::Class<TweenBase>& c);

  void SetDelay(float delay) { _delay = delay; }
  void SetEase(XEase easeType) { _easeType = easeType; }
  void OnComplete(TweenCallback onComplete) { _onComplete = std::move(onComplete); }
  void Pause() { _isPause = true; }
  void Play() { _isPause = false; }
  // The time starts again, delay included. Raises an Error for a value of another type.
  virtual void ChangeEndValue(const velto::lua::Value& newEndValue, float newDuration,
                              bool isSnapStartTime) = 0;
  // Takes effect in the next step.
  void Kill(bool isDoComplete);

  bool IsKilling() const { return _markAsKill; }
  bool IsPause() const { return _isPause; }
  void DoUpdateCall(float deltaTime);
  void DoComplete() const;
  virtual void Clear() { _onComplete = nullptr; }

 protected:
  explicit TweenBase(float duration) : _duration(duration) {}

  virtual void MoveTo(float fraction) = 0;

  float _duration;
  float _currentTime = 0;

 private:
  TweenCallback _onComplete;
  XEase _easeType = XEase::Unset;
  float _delay = 0;
  bool _markAsKill = false;
  bool _canDoComplete = false;
  bool _isPause = false;
};

// The value between two, rounded to thousandths.
float CalculateCurrentMove(float start, float end, float currentMovePart);
velto::Vector3 CalculateCurrentMove(velto::Vector3 start, velto::Vector3 end,
                                    float currentMovePart);

// A tween of a float or a vector.
template <class T>
class TweenEntity final : public TweenBase {
 public:
  using UpdateCallback = velto::Callback<void(T)>;

  TweenEntity(T begin, T end, float duration, UpdateCallback updateCall)
      : TweenBase(duration),
        _startValue(begin),
        _endValue(end),
        _currentValue(begin),
        _updateCall(std::move(updateCall)) {}

  void ChangeEndValue(const velto::lua::Value& newEndValue, float newDuration,
                      bool isSnapStartTime) override {
    const std::optional<T> end = newEndValue.As<T>();
    velto::Require(end, "cannot cast {0} to the tween's type of value", newEndValue.ToString());
    _currentTime = 0;
    _endValue = *end;
    _duration = newDuration;
    if (isSnapStartTime) _startValue = _currentValue;
  }

  void Clear() override {
    _updateCall = nullptr;
    TweenBase::Clear();
  }

 private:
  void MoveTo(float fraction) override {
    _currentValue = CalculateCurrentMove(_startValue, _endValue, fraction);
    _updateCall(_currentValue);
  }

  T _startValue;
  T _endValue;
  T _currentValue;
  UpdateCallback _updateCall;
};

// Owns the tweens. A new one first moves in the second step after its making, and a finished one
// calls back in the step after its last.
class TweenManager {
 public:
  static TweenManager& Instance();

  template <class T>
  TweenBase& CreateTween(T begin, T end, float duration, velto::Callback<void(T)> updateCall) {
    return *_tweensAddList.emplace_back(
        velto::Make<TweenEntity<T>>(begin, end, duration, std::move(updateCall)));
  }

  // Raises an Error inside a callback.
  void Update(float deltaTime);
  // Calls nothing. Inside a callback it ends the step.
  void ClearAll();

 private:
  void RemoveKilled();

  std::vector<velto::Ref<TweenBase>> _tweensAddList;
  std::vector<velto::Ref<TweenBase>> _slidekitsList;
  std::vector<velto::Ref<TweenBase>> _tweensKillingList;
  bool isUpdating_ = false;
};

}  // namespace nTinyTween
