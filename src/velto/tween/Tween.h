#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "velto/core/Callback.h"
#include "velto/core/Log.h"
#include "velto/lua/Value.h"
#include "velto/tween/Ease.h"

namespace velto {

// A stretch of time that plays, loops and calls back; its subclasses say what happens in it. Start
// one with Tweens::Start. It plays at once, takes its start value when its delay is over, and dies
// when it is complete or, without a word, when its target is destroyed.
//
// A dead tween ignores every control, and so does one inside a sequence, except Kill. A callback
// may control any tween; the step that called it then goes no further with its own.
class Tween : public Shared {
 public:
  static void Describe(Class<Tween>& c);

  enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };
  enum class Phase : std::uint8_t { Frame, LateFrame, PhysicsStep };
  enum class Event { Start, Play, Pause, Rewind, Update, StepComplete, Complete, Kill };
  static constexpr int kEndless = -1;

  // An exception from reading or writing its value kills a tween. This one is not logged.
  struct Abandon {};

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds);
  void SetLoops(int loops, LoopType type);
  void SetAutoKill(bool autoKill) { settings_.autoKill = autoKill; }
  void SetPhase(Phase phase, bool ignoresTimeScale);
  // These two count when the tween takes its start value.
  void SetRelative(bool isRelative) { settings_.isRelative = isRelative; }
  void SetSpeedBased(bool isSpeedBased) { settings_.isSpeedBased = isSpeedBased; }
  void SetId(lua::Value id) { GetExtras().id = std::move(id); }
  void On(Event event, Callback<void()> callback);
  void OnWaypoint(Callback<void(int)> callback) { GetExtras().onWaypoint = std::move(callback); }
  // Takes over all of the above.
  void CopySettings(const Tween& other);

  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Flip();
  void Restart(bool includeDelay);
  void Rewind(bool includeDelay);
  // Plays back to the start, without going through the loops that are done.
  void SmoothRewind();
  // A jump calls this tween's callbacks, but not those inside a sequence.
  void Goto(double seconds, bool andPlay);
  // An endless tween cannot be completed.
  void Complete(bool withInnerCallbacks = false);
  void Kill(bool complete = false);
  // Takes the start value now.
  void Initialize();

  bool IsActive() const { return !state_.dead; }
  bool IsPlaying() const { return state_.playing; }
  bool IsBackwards() const { return state_.backwards; }
  bool IsComplete() const { return state_.complete; }
  bool IsInitialized() const { return state_.initialized; }
  int GetLoops() const { return settings_.loops; }
  int GetCompletedLoops() const { return state_.complete ? settings_.loops : loop_; }
  float GetDelay() const { return settings_.delay; }
  double GetLoopDuration() const { return duration_; }
  double GetFullDuration() const;
  double GetLoopPosition() const { return position_; }
  double GetFullPosition() const { return loop_ * duration_ + position_; }
  // The position in the loop as it is shown: a yoyo's way back counts down.
  double GetShownPosition() const { return Mirrored(loop_, position_); }

 protected:
  // Which callbacks a move calls.
  enum class Voice { Silent, Own, OwnAndInner };
  // A time that lies before the start, even for a tween that takes no time.
  static constexpr double kBeforeStart = -1;

  // The target may be null, or destroyed already: then the tween dies before it first moves, as
  // it does once its target is destroyed, and so never reads or writes a destroyed target.
  Tween(Shared* target, float duration);

  // Takes the start value, and gives the distance to go: negative when there is no such thing.
  virtual float Begin() { return -1; }
  // Shows this time within a loop.
  virtual void Show(double time, Voice voice) = 0;
  // Shows a time that a step within one loop gives: above 0 and at most the loop's duration (a
  // yoyo's way back can round to it). It must show just what Show would there, only faster. The
  // step has just seen the target alive.
  virtual void ShowInside(double time);
  // Passes from one end of a loop to the other end of its neighbour, unless it is a yoyo.
  virtual void Wrap(bool /*forward*/) {}
  // Moves the whole tween so that it starts (or ends) at its target's present value, and shows its
  // other end.
  virtual void Rebase(bool /*forward*/) {}
  virtual void OnKilled(Voice /*voice*/) {}

  const Ease& GetEase() const { return ease_; }
  bool IsRelative() const { return settings_.isRelative; }
  // How many whole changes the present loop lies beyond the first.
  int GetIncrements() const { return loopType_ == LoopType::Incremental ? loop_ : 0; }
  float ToProgress(double time) const {
    return time >= duration_ ? 1 : time <= 0 ? 0 : ToProgressInside(time);
  }
  float ToProgressInside(double time) const { return static_cast<float>(time / duration_); }
  bool CanBeControlled() const { return !state_.dead && !parent_; }
  // Changes whenever the tween is moved or killed, so that a move can tell it was interrupted.
  std::uint32_t GetSerial() const { return serial_; }
  // Gives whether the tween is dead.
  bool DieWithTarget() {
    if (HasLostTarget()) Die(Voice::Silent);
    return state_.dead;
  }
  // Most tweens have a target, so the reference is asked first.
  bool HasLostTarget() const { return !target_ && hasTarget_; }
  // Runs something that reads or writes the value. Gives false when that killed the tween.
  template <class F>
  bool Attempt(F f) {
    try {
      if (Guarded(f)) return true;
    } catch (const Abandon&) {
    }
    Die(Voice::Silent);
    return false;
  }
  void ReportWaypoint(int index) const;
  // Starts over from the beginning, and takes the start value anew.
  void Reinitialize(float duration);

 private:
  friend class Sequence;
  friend class Tweens;

  // Frame times that add up to a duration must not miss it by their rounding.
  static constexpr double kTolerance = 1e-5;

  // All but the ease and the loop type, which a step reads.
  struct Settings {
    Phase phase = Phase::Frame;
    bool ignoresTimeScale = false;
    bool autoKill = true;
    bool isRelative = false;
    bool isSpeedBased = false;
    int loops = 1;
    float delay = 0;
  };

  // Where the tween stands. The flags share a byte, so that a step reads them all at once.
  struct State {
    bool initialized : 1 = false;
    bool started : 1 = false;
    bool playing : 1 = true;
    bool backwards : 1 = false;
    bool complete : 1 = false;
    bool dead : 1 = false;
    // Named, so that the byte has no bits of unknown value.
    std::uint8_t unused : 2 = 0;
  };

  // What most tweens do without.
  struct Extras {
    std::array<Callback<void()>, static_cast<int>(Event::Kill) + 1> callbacks;
    Callback<void(int)> onWaypoint;
    lua::Value id;
  };

  Extras& GetExtras();
  // Gives false when the callback moved or killed the tween.
  bool Raise(Event event, Voice voice = Voice::Own) {
    return !extras_ || voice == Voice::Silent || Call(event);
  }
  bool Call(Event event);
  double Mirrored(int loop, double time) const {
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - time : time;
  }
  void Die(Voice voice);
  // The step of tweens, and the route that takes a tween playing on in it.
  class Pace;
  // One tween's share of a step. A tween inside a sequence moves with it instead. Most are playing
  // on in the middle of a loop, which the flags and the route tell at once.
  void Step(const Pace& pace);
  // The step of a tween that is not cruising or not due: paused, dead, going back, not started or
  // complete, of another phase, in a sequence, or given no time.
  void StepUnusually(Phase phase, float seconds);
  // A sequence kills its tweens when it dies, so the parent of a live tween is alive: whether it
  // ever had one tells, without asking the table of handles.
  bool IsInSequence() const { return parent_.GetSlot() != 0; }
  // A step takes a tween of its own route straight, if the tween is cruising. The route is worked
  // out whenever what it depends on changes, rather than in every step.
  static constexpr std::uint8_t kOffRoute = 0xff;
  static constexpr std::uint8_t RouteOf(Phase phase, bool ignoresTimeScale) {
    return static_cast<std::uint8_t>(static_cast<int>(phase) << 1 | int{ignoresTimeScale});
  }
  void Reroute() {
    const bool isOff = IsInSequence() || delayLeft_ > 0;
    route_ = isOff ? kOffRoute : RouteOf(settings_.phase, settings_.ignoresTimeScale);
  }
  void SetDelayLeft(float seconds) {
    delayLeft_ = seconds;
    Reroute();
  }
  void Advance(float seconds);
  // Playing forward, in the middle of a loop as far as the flags can tell.
  bool IsCruising() const {
    static constexpr State kCruising{.initialized = true, .started = true, .playing = true};
    return std::bit_cast<std::uint8_t>(state_) == std::bit_cast<std::uint8_t>(kCruising);
  }
  // Takes the step of a cruising tween of its route if it is of the usual kind: on within one
  // loop, with no event but the update.
  [[gnu::always_inline]] bool Cruise(double seconds) {
    const double position = position_ + seconds;
    if (position >= duration_ - kTolerance) return false;
    const std::uint32_t serial = ++serial_;
    position_ = position;
    Attempt([&] { ShowInside(Mirrored(loop_, position)); });
    if (hasExtras_ && serial == serial_ && !DieWithTarget()) Call(Event::Update);
    return true;
  }
  void MoveTo(double time, Voice voice);
  bool Start(Voice voice);
  bool CrossLoops(int toLoop, Voice voice);
  bool ShowAt(double position, Voice voice);
  void Finish(Voice voice);
  void SetPlaying(bool playing);

  // Whether the steps other than the frame's may have anything to do.
  static inline bool usesOtherPhases_ = false;
  // Whether a tween has died since the list of tweens last let go of the dead.
  static inline bool someHaveDied_ = false;

  // What a step reads comes first, so that with the shared header it takes one cache line's worth
  // of bytes. The flags fill the end of the header instead of a gap of their own.
  State state_;
  Ease ease_;
  LoopType loopType_ = LoopType::Restart;
  // Its phase and clock, or off the straight way: in a sequence or waiting out its delay.
  std::uint8_t route_ = RouteOf(Phase::Frame, false);
  // Whether there are extras, without reaching for the pointer that lies with the rare fields.
  bool hasExtras_ = false;
  Ref<Shared> target_;
  double duration_;
  double position_ = 0;
  std::uint32_t serial_ = 0;
  int loop_ = 0;
  // What a step of the usual kind never reads.
  std::unique_ptr<Extras> extras_;
  Handle<Tween> parent_;
  Settings settings_;
  float delayLeft_ = 0;
  bool hasTarget_;
};

// What a step of one phase gives each route: the time, or no straight way for a clock that stands
// still, whose tweens the general step takes.
class Tween::Pace {
 public:
  Pace(Phase phase, float scaled, float unscaled)
      : phase_(phase),
        scaled_(scaled),
        unscaled_(unscaled),
        scaledTime_(scaled),
        unscaledTime_(unscaled),
        scaledRoute_(scaled > 0 ? RouteOf(phase, false) : kStill),
        unscaledRoute_(unscaled > 0 ? RouteOf(phase, true) : kStill) {}

 private:
  friend class Tween;

  // The route of a clock that stands still, which no tween has: not even one off the straight way.
  static constexpr std::uint8_t kStill = kOffRoute - 1;

  Phase phase_;
  float scaled_;
  float unscaled_;
  // The same in the precision of a tween's time.
  double scaledTime_;
  double unscaledTime_;
  std::uint8_t scaledRoute_;
  std::uint8_t unscaledRoute_;
};

[[gnu::always_inline]] inline void Tween::Step(const Pace& pace) {
  if (IsCruising()) {
    const bool isScaled = route_ == pace.scaledRoute_;
    if (isScaled || route_ == pace.unscaledRoute_) {
      if (HasLostTarget()) return Die(Voice::Silent);
      if (!Cruise(isScaled ? pace.scaledTime_ : pace.unscaledTime_)) {
        Advance(isScaled ? pace.scaled_ : pace.unscaled_);
      }
      return;
    }
  }
  StepUnusually(pace.phase_, settings_.ignoresTimeScale ? pace.unscaled_ : pace.scaled_);
}

}  // namespace velto
