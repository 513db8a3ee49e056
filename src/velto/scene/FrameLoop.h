#pragma once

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

 private:
  void Run(void (Module::*step)());

  std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace velto
