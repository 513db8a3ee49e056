/*
 * Turns elapsed time and control calls into a loop and a position, shows them, and raises the
 * events on the way. Steps come in through Advance, jumps through Goto, Complete and Rewind; both
 * lead to MoveTo, which starts the tween if need be, crosses loops, shows the position and
 * finishes at the end. A callback may move or kill the tween midway, so serial_ goes up with each
 * move and death, and code that has called out compares it before going on.
 */
#include "velto/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace {

// One move goes through at most so many loops one by one, and skips the others.
constexpr int kMaxLoopsPerMove = 1000;
constexpr float kLongestTime = 1e9f;

// Loops inside loops multiply, so a move and all the moves within it share one allowance.
class LoopAllowance {
 public:
  // Only the outermost crossing fills the allowance; crossings of tweens moved within it draw on
  // what is left.
  LoopAllowance() {
    if (depth_++ == 0) left_ = kMaxNestedLoops;
  }
  LoopAllowance(const LoopAllowance&) = delete;
  ~LoopAllowance() { --depth_; }

  bool Take() { return left_ > 0 && left_-- > 0; }

 private:
  static constexpr int kMaxNestedLoops = 10 * kMaxLoopsPerMove;
  static inline int depth_ = 0;
  static inline int left_ = 0;
};

// Negative times and NaN fail the comparison and become 0, and infinity becomes kLongestTime.
float Sane(float seconds) { return seconds > 0 ? std::min(seconds, kLongestTime) : 0; }

}  // namespace

void Tween::Describe(Class<Tween>& c) { c.Doc("A tween of the engine. Wrap it to control it."); }

Tween::Tween(Shared* target, float duration)
    : target_(target), duration_(Sane(duration)), hasTarget_(target) {}

void Tween::SetDelay(float seconds) {
  if (!CanBeControlled()) return;
  settings_.delay = Sane(seconds);
  // Once started, a tween meets a new delay only on a rewind that includes it.
  if (!state_.started) SetDelayLeft(settings_.delay);
}

void Tween::SetLoops(int loops, LoopType type) {
  if (!CanBeControlled()) return;
  settings_.loops = loops < 0 ? kEndless : std::max(loops, 1);
  loopType_ = type;
  // A tween in loop 5 that is cut to 3 loops goes on in loop 2, the last, as loops count from 0.
  if (loops >= 0) loop_ = std::min(loop_, settings_.loops - 1);
}

void Tween::SetPhase(Phase phase, bool ignoresTimeScale) {
  settings_.phase = phase;
  if (phase != Phase::Frame) usesOtherPhases_ = true;
  settings_.ignoresTimeScale = ignoresTimeScale;
  Reroute();
}

void Tween::On(Event event, Callback<void()> callback) {
  if (!state_.dead) GetExtras().callbacks[static_cast<int>(event)] = std::move(callback);
}

void Tween::CopySettings(const Tween& other) {
  if (!CanBeControlled() || &other == this) return;
  settings_ = other.settings_;
  ease_ = other.ease_;
  if (settings_.phase != Phase::Frame) usesOtherPhases_ = true;
  // The setters are given what settings_ already holds for their side effects: the delay left, and
  // the loop kept in range.
  SetDelay(settings_.delay);
  Reroute();
  SetLoops(settings_.loops, other.loopType_);
  GetExtras() = other.extras_ ? *other.extras_ : Extras();
}

Tween::Extras& Tween::GetExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  hasExtras_ = true;
  return *extras_;
}

double Tween::GetFullDuration() const {
  if (settings_.loops != kEndless) return duration_ * settings_.loops;
  return duration_ > 0 ? std::numeric_limits<double>::infinity() : 0;
}

void Tween::SetPlaying(bool playing) {
  if (!CanBeControlled() || state_.playing == playing) return;
  state_.playing = playing;
  // The first play is reported with the start, after the delay.
  if (state_.started || !playing) Raise(playing ? Event::Play : Event::Pause);
}

void Tween::Play() {
  // A complete tween that takes no time has position 0 but can still play back.
  const bool hasWayToGo =
      state_.backwards ? GetFullPosition() > 0 || state_.complete : !state_.complete;
  if (hasWayToGo) SetPlaying(true);
}

void Tween::Pause() { SetPlaying(false); }

void Tween::PlayForward() {
  if (!CanBeControlled()) return;
  state_.backwards = false;
  Play();
}

void Tween::PlayBackwards() {
  if (!CanBeControlled()) return;
  state_.backwards = true;
  Play();
}

void Tween::Flip() {
  if (CanBeControlled()) state_.backwards = !state_.backwards;
}

void Tween::Restart(bool includeDelay) {
  if (!CanBeControlled()) return;
  Rewind(includeDelay);
  Play();
}

void Tween::Rewind(bool includeDelay) {
  if (!CanBeControlled()) return;
  const bool hadMoved = GetFullPosition() > 0 || state_.complete;
  state_.playing = state_.backwards = false;
  SetDelayLeft(includeDelay ? settings_.delay : 0);
  if (state_.started) MoveTo(kBeforeStart, Voice::Silent);
  if (hadMoved) Raise(Event::Rewind);
}

void Tween::SmoothRewind() {
  if (!CanBeControlled()) return;
  if (!state_.started) return Rewind(false);
  if (loopType_ != LoopType::Incremental) {
    // A yoyo of 2 seconds at 0.5 in its second loop shows 1.5, so it goes on from 1.5 in the first
    // without a jump.
    position_ = GetShownPosition();
    loop_ = 0;
    ++serial_;
  }
  PlayBackwards();
}

void Tween::Goto(double seconds, bool andPlay) {
  if (!CanBeControlled()) return;
  const bool wasPlaying = state_.playing;
  state_.playing = andPlay;
  SetDelayLeft(0);
  MoveTo(Clamp(seconds, 0.0, double{kLongestTime}), Voice::Own);
  if (state_.complete || state_.playing == wasPlaying) return;
  Raise(state_.playing ? Event::Play : Event::Pause);
}

void Tween::Complete(bool withInnerCallbacks) {
  if (!CanBeControlled() || state_.complete || settings_.loops == kEndless) return;
  SetDelayLeft(0);
  state_.backwards = false;
  MoveTo(std::numeric_limits<double>::max(), withInnerCallbacks ? Voice::OwnAndInner : Voice::Own);
}

void Tween::Kill(bool complete) {
  if (complete) Complete();
  Die(Voice::Own);
}

void Tween::Die(Voice voice) {
  if (state_.dead) return;
  // Set before anything is called, so that a callback that kills the tween again comes back at
  // once.
  state_.dead = true;
  someHaveDied_ = true;
  state_.playing = false;
  ++serial_;
  OnKilled(voice);
  Raise(Event::Kill, voice);
  // Goes after Kill is raised, since the callback lives in it.
  extras_.reset();
  hasExtras_ = false;
  target_ = nullptr;
}

bool Tween::Call(Event event) {
  const std::uint32_t serial = serial_;
  Guarded([&] { extras_->callbacks[static_cast<int>(event)](); });
  return serial == serial_ && !DieWithTarget();
}

void Tween::ShowInside(double time) { Show(time, Voice::OwnAndInner); }

void Tween::ReportWaypoint(int index) const {
  if (extras_) extras_->onWaypoint(index);
}

void Tween::Initialize() {
  if (DieWithTarget() || state_.initialized) return;
  state_.initialized = true;
  float distance = 0;
  if (!Attempt([&] { distance = Begin(); })) return;
  if (settings_.isSpeedBased && duration_ > 0 && distance >= 0) {
    // duration_ held a speed until now: a distance of 10 at 2 a second takes 5 seconds.
    duration_ = Sane(distance / static_cast<float>(duration_));
  }
}

void Tween::Reinitialize(float duration) {
  if (duration > 0 && !parent_) {
    duration_ = Sane(duration);
  } else if (state_.initialized) {
    settings_.isSpeedBased = false;  // The speed has become a duration already.
  }
  // started stays set, so the next move takes the start value again through Start but raises no
  // second Start event.
  state_.initialized = state_.complete = false;
  position_ = loop_ = 0;
  ++serial_;
}

void Tween::StepUnusually(Phase phase, float seconds) {
  const bool isDue = settings_.phase == phase && state_.playing && seconds > 0;
  // The target is asked about first, so that a paused tween dies with it too.
  if (!DieWithTarget() && isDue && !IsInSequence()) Advance(seconds);
}

void Tween::Advance(float seconds) {
  if (state_.backwards) {
    if (!state_.started) return Pause();
    const double time = GetFullPosition() - double{seconds};
    if (time > kTolerance) return MoveTo(time, Voice::OwnAndInner);
    // This move passes the remaining loops and calls back; only if no callback turned the tween
    // round or moved it on does the silent one go before the start.
    MoveTo(0, Voice::OwnAndInner);
    if (!state_.backwards || GetFullPosition() > 0) return;
    state_.playing = false;
    MoveTo(kBeforeStart, Voice::Silent);
    Raise(Event::Rewind);
    return;
  }
  if (delayLeft_ > 0) {
    const float left = delayLeft_ - seconds;
    SetDelayLeft(double{left} > kTolerance ? left : 0);
    if (delayLeft_ > 0) return;
    // With 0.1 of delay left, a step of 0.25 moves the tween by the remaining 0.15.
    seconds = std::max(-left, 0.0f);
  }
  MoveTo(GetFullPosition() + double{seconds}, Voice::OwnAndInner);
}

bool Tween::Start(Voice voice) {
  const std::uint32_t serial = serial_;
  Initialize();
  if (serial != serial_) return false;
  if (state_.started) return true;
  state_.started = true;
  return Raise(Event::Start, voice) && (!state_.playing || Raise(Event::Play, voice));
}

void Tween::MoveTo(double time, Voice voice) {
  if (DieWithTarget()) return;
  ++serial_;
  if (!(state_.started && state_.initialized) && !Start(voice)) return;

  const bool isAtEnd = time >= GetFullDuration() - kTolerance && time >= 0;
  int loop = 0;
  if (settings_.loops != 1 && time > 0) {
    const int lastLoop = (settings_.loops == kEndless ? INT32_MAX : settings_.loops) - 1;
    // For 3 loops of 2 seconds, time 5 gives loop 2 and position 1; time 6 would give loop 3, so
    // it is held to loop 2, shown at its end.
    if (duration_ > 0) loop = std::min(FloorToInt((time + kTolerance) / duration_), lastLoop);
  }
  if (loop != loop_ && !CrossLoops(loop, voice)) return;

  const bool wasComplete = state_.complete;
  state_.complete = isAtEnd;
  const double position = isAtEnd ? duration_ : Clamp(time - loop * duration_, 0.0, duration_);
  if (!ShowAt(time < 0 ? kBeforeStart : position, voice)) return;
  // Only the move that reaches the end finishes; moving to it again does not.
  if (Raise(Event::Update, voice) && isAtEnd && !wasComplete) Finish(voice);
}

bool Tween::CrossLoops(int toLoop, Voice voice) {
  const bool forward = toLoop > loop_;
  const int step = forward ? 1 : -1;
  if (const int surplus = std::abs(toLoop - loop_) - kMaxLoopsPerMove; surplus > 0) {
    // An even number is skipped, to keep a yoyo's direction: from loop 0 to 2500, 1500 are skipped
    // and 1000 passed one by one.
    loop_ += step * (surplus & ~1);
  }
  LoopAllowance allowance;
  while (loop_ != toLoop && allowance.Take()) {
    if (!ShowAt(forward ? duration_ : 0, voice)) return false;
    loop_ += step;
    position_ = forward ? 0 : duration_;
    const std::uint32_t serial = serial_;
    if (loopType_ != LoopType::Yoyo) Attempt([&] { Wrap(forward); });
    if (serial != serial_ || !Raise(Event::StepComplete, voice)) return false;
  }
  // When the allowance runs out, the rest are jumped without showing them or raising StepComplete.
  loop_ = toLoop;
  return true;
}

// Gives false when something that it called moved or killed the tween, or destroyed its target.
bool Tween::ShowAt(double position, Voice voice) {
  const std::uint32_t serial = serial_;
  position_ = std::max(position, 0.0);
  Attempt([&] { Show(Mirrored(loop_, position), voice); });
  return serial == serial_ && !DieWithTarget();
}

void Tween::Finish(Voice voice) {
  // A sequence may move its tween back later, so there it neither stops nor dies here.
  if (!parent_) state_.playing = false;
  if (!Raise(Event::StepComplete, voice) || !Raise(Event::Complete, voice)) return;
  // A Complete callback may have set it playing again, say backwards; then it must live.
  if (settings_.autoKill && !parent_ && !state_.playing) Die(voice);
}

}  // namespace velto
