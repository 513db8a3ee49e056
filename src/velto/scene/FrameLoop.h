#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "velto/scene/Module.h"

namespace velto {

// Runs frames over the scene and a set of modules. There is one at a time; when it goes, the quit
// hooks run and everything in the scene is destroyed.
class FrameLoop {
 public:
  FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  ~FrameLoop();

  void Add(std::unique_ptr<Module> module);

  // One frame, which stands for so many seconds of real time.
  void Step(float realSeconds);

  // Changes when a frame loop begins and when it ends; any thread may read it. What is kept for one
  // run of the engine, such as an answer from outside, can tell by it that the run is over.
  static std::uint32_t GetRunMark() { return runMark_.load(std::memory_order_acquire); }

 private:
  void Run(void (Module::*step)());

  static inline std::atomic<std::uint32_t> runMark_ = 0;

  std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace velto
