/*
 * Turns a played time that only adds up into a cycle number and a place within the clip. The
 * length and wrap mode are settled once, in the constructor, and CycleAt and RunsBackwards derive
 * the rest from them, so the clock itself holds no running state. Finding events and measuring
 * root travel both take a pair of played times, which may run either way.
 */
#include "velto/animation/ClipClock.h"

#include <algorithm>
#include <cmath>

#include "velto/animation/ClipKeys.h"

namespace velto {
namespace {

// These bound the work of an absurdly long step.
constexpr int kMaxCyclesPerStep = 1000;
// Checked before each cycle, so the last cycle admitted may still go over it.
constexpr std::size_t kMaxEventsPerStep = 10'000;

}  // namespace

ClipClock::ClipClock(const AnimationClip* clip, WrapMode mode) : mode_(mode) {
  if (!clip) return;
  if (mode == WrapMode::Default) mode_ = clip->GetWrapMode();
  if (const float length = clip->GetLength(); length > 0) length_ = length;
}

double ClipClock::CycleAt(double played) const {
  return Repeats() ? std::floor(played / length_) : 0;
}

// Odd cycles run backwards. Rounding down makes this hold below zero too: cycle -1 gives -2, which
// differs, so it is odd.
bool ClipClock::RunsBackwards(double cycle) const {
  return mode_ == WrapMode::PingPong && std::floor(cycle / 2) * 2 != cycle;
}

// With a length of 2 in PingPong, 3.5 played is cycle 1 with 1.5 left over, which runs backwards
// and gives 0.5.
float ClipClock::ToClipTime(double played) const {
  const double cycle = CycleAt(played);
  const double time = Clamp(played - cycle * length_, 0, length_);
  return static_cast<float>(RunsBackwards(cycle) ? length_ - time : time);
}

void ClipClock::FindEvents(const AnimationClip& clip, double from, double to,
                           std::vector<Passing>& passed) const {
  const std::vector<Ref<AnimationEvent>>& events = clip.GetEvents();
  if (events.empty() || from == to) return;
  const double early = std::min(from, to);
  const double late = std::max(from, to);
  const std::size_t first = passed.size();

  double cycle = CycleAt(early);
  for (int done = 0; done < kMaxCyclesPerStep && cycle <= CycleAt(late); ++done, ++cycle) {
    if (passed.size() - first > kMaxEventsPerStep) break;
    const bool backwards = RunsBackwards(cycle);
    for (std::size_t i = 0; i < events.size(); ++i) {
      const AnimationEvent& event = *events[backwards ? events.size() - 1 - i : i];
      double offset = Clamp<double>(event.time, 0, length_);
      if (backwards) {
        if (offset == 0 || offset == length_) continue;  // the forward runs have the turning points
        offset = length_ - offset;
      }
      const double start = cycle * length_;
      // For an event at 0 the threshold lies just after the start, and for others just before
      // their time.
      const double threshold = start + std::max(kTolerance, offset - kTolerance);
      // The range leaves out its early end and includes its late one, so steps that follow each
      // other report an event once.
      if (early < threshold && threshold <= late) passed.push_back({&event, start + offset});
    }
  }
  // Only what this call appended is reversed; earlier entries in the list stay put.
  if (to < from) std::reverse(passed.begin() + first, passed.end());
}

// Takes the difference of two places in the clip and adds a whole clip's travel per loop between
// them. If a clip of length 2 moves its root evenly from 0 to 6, going from 1.5 to 2.5 gives 1.5 -
// 4.5 + 6 = 3.
Vector3 ClipClock::MeasureTravel(const AnimationClip& clip, double from, double to) const {
  if (!clip.GetRootMotionPath() || !clip.GetKeys()) return {};
  const KeyTrack* root = clip.GetKeys()->FindPositionTrack(*clip.GetRootMotionPath());
  if (!root) return {};
  Vector4 travel = root->Sample(ToClipTime(to)) - root->Sample(ToClipTime(from));
  if (mode_ == WrapMode::Loop) {
    const double loops = Clamp(CycleAt(to) - CycleAt(from), -kMaxCyclesPerStep, kMaxCyclesPerStep);
    const Vector4 perLoop = root->Sample(static_cast<float>(length_)) - root->Sample(0.0f);
    travel += perLoop * static_cast<float>(loops);
  }
  return Vector3(travel) * clip.GetRootMotionAxes();
}

}  // namespace velto
