#pragma once

#include "velto/core/Class.h"

namespace velto {

// The clocks of the frame loop, in seconds. Game time follows the time scale; unscaled time does
// not; both stand still within a frame. Inside a physics step, the time and the frame time are
// those of the step.
class Time {
 public:
  static void Describe(Class<Time>& c);

  static float GetTime() { return static_cast<float>(GetPreciseTime()); }
  static double GetPreciseTime() { return state_.inPhysicsStep ? state_.physicsTime : state_.time; }
  static float GetDeltaTime() { return state_.inPhysicsStep ? state_.physicsStep : state_.delta; }
  static float GetUnscaledTime() { return static_cast<float>(state_.unscaledTime); }
  static double GetPreciseUnscaledTime() { return state_.unscaledTime; }
  static float GetUnscaledDeltaTime() { return state_.unscaledDelta; }
  // The game time of the last physics step, also outside the steps; never later than the time.
  static float GetFixedTime() { return static_cast<float>(state_.physicsTime); }
  static double GetPreciseFixedTime() { return state_.physicsTime; }
  static float GetTimeSinceSceneLoad() {
    return static_cast<float>(GetPreciseTime() - state_.sceneLoadTime);
  }
  // 0 before the first frame.
  static int GetFrameCount() { return state_.frameCount; }

  // The wall clock since the process began, also when frames have a fixed length.
  static double GetRealtimeSinceStartup();
  // Real time as the frames play it: that wall clock, or with a fixed step the unscaled time, so
  // that what real time decides is the same in every such run.
  static double GetPlayedRealtime();

  static float GetTimeScale() { return state_.scale; }
  static void SetTimeScale(float scale);
  static float GetPhysicsStep() { return state_.physicsStep; }
  static void SetPhysicsStep(float seconds);
  static bool IsInPhysicsStep() { return state_.inPhysicsStep; }

  // How far the clocks went back when they started afresh, for those that keep a time to compare.
  struct Rewind {
    double time = 0;
    double unscaledTime = 0;
  };

 private:
  friend class Application;
  friend class FrameLoop;
  friend class Scene;

  struct State {
    double time = 0;
    double unscaledTime = 0;
    double physicsTime = 0;
    double sceneLoadTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    int frameCount = 0;
    bool inPhysicsStep = false;
  };

  static void BeginFrame(float realSeconds);
  // Sets the game time, the unscaled time, the last physics step and the scene's load to 0 within
  // the frame; the frame count and the frame's length stay.
  static Rewind StartAfresh();
  // Enters the next physics step, or leaves the last when game time holds no further one.
  static bool NextPhysicsStep();

  static State state_;
};

}  // namespace velto
