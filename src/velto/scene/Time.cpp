/*
 * Keeps the game clock, the unscaled clock and the physics clock in one static state that the
 * getters read. BeginFrame moves the first two on by one frame. NextPhysicsStep, called until it
 * returns false, then brings the physics clock up behind the game clock in whole steps, and after
 * each true result the time and the frame time are those of the step.
 */
#include "velto/scene/Time.h"

#include <algorithm>
#include <chrono>

#include "velto/scene/Application.h"

namespace velto {
namespace {

// A longer frame counts as this long in game time, so that a stall is not followed by a burst.
constexpr float kMaxFrameSeconds = 1.0f / 3;
constexpr float kMaxTimeScale = 100;
constexpr float kShortestPhysicsStep = 0.001f;
constexpr float kLongestPhysicsStep = 10;
// Sums of frame periods and of physics steps that should meet must not miss by their rounding.
constexpr double kStepTolerance = 1e-6;

// A steady clock, so that a change of the system's date does not move the time since the start.
const auto processStart = std::chrono::steady_clock::now();

}  // namespace

Time::State Time::state_;

void Time::Describe(Class<Time>& c) {
  c.StaticProperty("time", &GetTime)
      .StaticProperty("deltaTime", &GetDeltaTime)
      .StaticProperty("fixedTime", &GetFixedTime)
      .Doc("The game time of the last physics step, also outside the steps.")
      .StaticProperty("unscaledTime", &GetUnscaledTime)
      .StaticProperty("unscaledDeltaTime", &GetUnscaledDeltaTime)
      .StaticProperty("timeSinceSceneLoad", &GetTimeSinceSceneLoad)
      .StaticProperty("realtimeSinceStartup", &GetRealtimeSinceStartup)
      .Doc("The wall clock, also when frames have a fixed length.")
      .StaticProperty("frameCount", &GetFrameCount)
      .StaticProperty("timeScale", &GetTimeScale, &SetTimeScale)
      .StaticProperty("physicsStep", &GetPhysicsStep, &SetPhysicsStep)
      .Doc("The length of a physics step, in seconds of game time.");
}

double Time::GetRealtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

double Time::GetPlayedRealtime() {
  return Application::GetOptions().fixedStep ? GetPreciseUnscaledTime() : GetRealtimeSinceStartup();
}

void Time::SetTimeScale(float scale) {
  // NaN fails both comparisons and is refused too.
  Require(scale >= 0 && scale <= kMaxTimeScale, "the time scale must be from 0 to {0}",
          kMaxTimeScale);
  state_.scale = scale;
}

void Time::SetPhysicsStep(float seconds) {
  Require(seconds >= kShortestPhysicsStep && seconds <= kLongestPhysicsStep,
          "a physics step must last from {0} to {1} s", kShortestPhysicsStep, kLongestPhysicsStep);
  state_.physicsStep = seconds;
}

void Time::BeginFrame(float realSeconds) {
  ++state_.frameCount;
  state_.unscaledDelta = realSeconds;
  state_.unscaledTime += double{realSeconds};
  // The cap comes before the scale: a stall of 2 s at scale 3 adds 1 s of game time, while the
  // unscaled time takes the full 2 s.
  state_.delta = std::min(realSeconds, kMaxFrameSeconds) * state_.scale;
  state_.time += double{state_.delta};
}

Time::Rewind Time::StartAfresh() {
  // Taken before the clocks are cleared, since callers shift their kept times by it.
  const Rewind rewind{.time = state_.time, .unscaledTime = state_.unscaledTime};
  state_.time = state_.unscaledTime = state_.physicsTime = state_.sceneLoadTime = 0;
  return rewind;
}

bool Time::NextPhysicsStep() {
  const double next = state_.physicsTime + double{state_.physicsStep};
  // With steps of 0.02 s and game time at 0.05, steps end at 0.02 and 0.04; 0.06 is refused,
  // physicsTime stays at 0.04, and the rest waits for a later frame.
  state_.inPhysicsStep = next <= state_.time + kStepTolerance;
  if (state_.inPhysicsStep) state_.physicsTime = next;
  return state_.inPhysicsStep;
}

}  // namespace velto
