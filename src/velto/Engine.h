#pragma once

#include "velto/core/Callback.h"
#include "velto/scene/Application.h"
#include "velto/scene/FrameLoop.h"

namespace velto {

// The whole engine: every module on one frame loop, kept to the target frame rate.
class Engine {
 public:
  // While one lives, frames are paced even with a fixed step. It is for a wait on the outside world
  // whose time-out counts frame time, which would otherwise run out in a blink.
  class RealTimeScope {
   public:
    RealTimeScope() { ++realTimeScopes_; }
    RealTimeScope(const RealTimeScope&) = delete;
    ~RealTimeScope() { --realTimeScopes_; }
  };

  explicit Engine(EngineOptions options);

  // One frame of exactly one frame period, at once.
  void Step();

  // Runs frames until the application quits, or `isOver` says so after one.
  void Run(const Callback<bool()>& isOver = {});

 private:
  static inline int realTimeScopes_ = 0;

  FrameLoop loop_;
};

}  // namespace velto
