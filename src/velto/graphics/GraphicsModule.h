#pragma once

#include <vector>

#include "velto/graphics/DrawList.h"
#include "velto/scene/Module.h"

namespace velto {

class Camera;

// Draws each frame: the cameras by depth, then the overlay. Saves the last one if that was asked
// for.
class GraphicsModule final : public Module {
 public:
  GraphicsModule();
  ~GraphicsModule() override;

  void Draw() override;
  void Present() override;
  void Stop() override;

 private:
  void DrawCameras();
  void DrawOverlay();

  std::vector<Camera*> cameras_;
  DrawList overlay_;
};

}  // namespace velto
