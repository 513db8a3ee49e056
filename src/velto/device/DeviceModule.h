#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Keeps the window for as long as the engine runs, and reads the input of each frame.
class DeviceModule final : public Module {
 public:
  DeviceModule();
  ~DeviceModule() override;

  void ReadInput() override;
  void BeginPhysicsStep() override;
};

}  // namespace velto
