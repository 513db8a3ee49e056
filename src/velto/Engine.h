#pragma once

#include "velto/core/Callback.h"
#include "velto/scene/Application.h"
#include "velto/scene/FrameLoop.h"

namespace velto {

// The whole engine: every module on one frame loop, kept to the target frame rate.
class Engine {
 public:
  explicit Engine(EngineOptions options);

  // One frame of exactly one frame period, at once.
  void Step();

  // Runs frames until the application quits, or `isOver` says so after one.
  void Run(const Callback<bool()>& isOver = {});

 private:
  FrameLoop loop_;
};

}  // namespace velto
