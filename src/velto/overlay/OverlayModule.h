#pragma once

#include <memory>
#include <vector>

#include "velto/overlay/OverlayPanels.h"
#include "velto/scene/Module.h"

namespace velto {

class OverlayRenderer;

// Runs the overlay's frame: it feeds the toolkit the frame's input, calls the panels after the late
// hooks, and draws their windows after the cameras.
class OverlayModule final : public Module {
 public:
  OverlayModule();
  ~OverlayModule() override;

  void ReadInput() override;
  void AfterLateHooks() override;
  void Draw() override;

 private:
  bool Start();

  std::unique_ptr<OverlayRenderer> renderer_;
  std::vector<OverlayPanels::Entry> running_;  // the panels of this frame, kept for their room
  bool building_ = false;
};

}  // namespace velto
