#include "velto/EngineModules.h"

#include <memory>

#include "velto/scene/FrameLoop.h"

namespace velto {

void AddEngineModules([[maybe_unused]] FrameLoop& loop) {
  // What the others stand on, and so the last to go: the window and the drawing context.

  // Content.

  // The world.

  // What is seen and heard of it.
}

}  // namespace velto
