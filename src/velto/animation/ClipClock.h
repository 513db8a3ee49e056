#pragma once

#include <vector>

#include "velto/animation/AnimationClip.h"

namespace velto {

// Maps the time for which a clip has played, which is never wrapped, onto the clip.
class ClipClock {
 public:
  // Steps that add up to a time in decimals fall short of it in floats by less than this.
  static constexpr double kTolerance = 1e-5;

  struct Passing {
    const AnimationEvent* event;
    double time;  // played
  };

  ClipClock() = default;
  // WrapMode::Default leaves it to the clip. No clip, or one without length, lasts a second.
  ClipClock(const AnimationClip* clip, WrapMode mode);

  double GetLength() const { return length_; }
  bool Repeats() const { return mode_ == WrapMode::Loop || mode_ == WrapMode::PingPong; }
  bool Holds() const { return mode_ == WrapMode::ClampForever; }

  float ToClipTime(double played) const;

  // Appends the events between two played times, in the order of passing, forwards or backwards.
  // An event is passed on reaching its time; one at the clip's very start, on leaving it.
  void FindEvents(const AnimationClip& clip, double from, double to,
                  std::vector<Passing>& passed) const;

  // How far the root bone goes between two played times, in its parent's space.
  Vector3 MeasureTravel(const AnimationClip& clip, double from, double to) const;

 private:
  double CycleAt(double played) const;
  bool RunsBackwards(double cycle) const;

  double length_ = 1;
  WrapMode mode_ = WrapMode::Once;
};

}  // namespace velto
