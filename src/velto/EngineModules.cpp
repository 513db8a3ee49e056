#include "velto/EngineModules.h"

#include <memory>

#include "velto/assets/AssetsModule.h"
#include "velto/device/DeviceModule.h"
#include "velto/scene/FrameLoop.h"

namespace velto {

void AddEngineModules([[maybe_unused]] FrameLoop& loop) {
  // What the others stand on, and so the last to go: the window and the drawing context.
  loop.Add(std::make_unique<DeviceModule>());

  // Content.
  loop.Add(std::make_unique<AssetsModule>());

  // The world.

  // What is seen and heard of it.
}

}  // namespace velto
