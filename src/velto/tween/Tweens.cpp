#include "velto/tween/Tweens.h"

#include <vector>

#include "velto/scene/Time.h"

namespace velto {
namespace {

// The list keeps a reference to each of its tweens itself. A tween is a record, which nothing can
// destroy, so a step reaches each one straight, without a reference's test for that.
std::vector<Tween*> tweens;

// Callbacks may add to the list, but only a step takes anything out.
template <class F>
void ForEachTween(F f) {
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) f(*tweens[i]);
}

}  // namespace

void Tweens::Add(Tween& tween) {
  tweens.push_back(&tween);
  tween.Retain();
}

int Tweens::Kill(const lua::Value& targetOrId, bool complete) {
  if (targetOrId.IsNil()) return 0;
  const Shared* target = targetOrId.GetObject();
  // All are found first, since a sequence takes its tweens with it.
  std::vector<Tween*> found;
  ForEachTween([&](Tween& tween) {
    const bool hasTarget =
        target && tween.target_ == target && !(tween.parent_ && tween.parent_->target_ == target);
    const bool hasId = tween.extras_ && tween.extras_->id == targetOrId;
    if (tween.IsActive() && (hasTarget || hasId)) found.push_back(&tween);
  });
  for (Tween* tween : found) tween->Kill(complete);
  return static_cast<int>(found.size());
}

int Tweens::Complete(const Shared& target, bool withInnerCallbacks) {
  int count = 0;
  ForEachTween([&](Tween& tween) {
    if (tween.target_ != &target || !tween.CanBeControlled()) return;
    if (tween.IsComplete() || tween.GetLoops() == Tween::kEndless) return;
    tween.Complete(withInnerCallbacks);
    ++count;
  });
  return count;
}

void Tweens::KillAll() {
  ForEachTween([](Tween& tween) { tween.Die(Tween::Voice::Silent); });
}

Tweens::~Tweens() {
  KillAll();
  for (Tween* tween : tweens) tween->Release();
  tweens.clear();
}

void Tweens::Advance(Tween::Phase phase, float scaled, float unscaled) {
  const Tween::Pace pace(phase, scaled, unscaled);
  // Callbacks may add to the list, and so move it. The frame's step, which has the most tweens to
  // take, does nothing else for each; the others also find whether any tween still takes them.
  const auto stepAll = [&](auto then) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      Tween& tween = *tweens[i];
      tween.Step(pace);
      then(tween);
    }
  };
  if (phase == Tween::Phase::Frame) {
    stepAll([](Tween&) {});
  } else {
    if (!std::exchange(Tween::usesOtherPhases_, false)) return;
    // A tween that takes another step sets the flag again itself.
    bool usesOtherPhases = false;
    stepAll([&](Tween& tween) { usesOtherPhases |= tween.settings_.phase != Tween::Phase::Frame; });
    Tween::usesOtherPhases_ |= usesOtherPhases;
  }
  if (std::exchange(Tween::someHaveDied_, false)) {
    std::erase_if(tweens, [](Tween* tween) {
      if (!tween->state_.dead) return false;
      tween->Release();
      return true;
    });
  }
}

// A physics step stands for more or less real time, as the time scale has it.
void Tweens::BeginPhysicsStep() {
  const float step = Time::GetPhysicsStep();
  const float scale = Time::GetTimeScale();
  Advance(Tween::Phase::PhysicsStep, step, scale > 0 ? step / scale : step);
}

void Tweens::AfterFrameHooks() {
  Advance(Tween::Phase::Frame, Time::GetDeltaTime(), Time::GetUnscaledDeltaTime());
}

void Tweens::AfterLateHooks() {
  Advance(Tween::Phase::LateFrame, Time::GetDeltaTime(), Time::GetUnscaledDeltaTime());
}

}  // namespace velto
