#pragma once

#include "velto/graphics/DrawSource.h"
#include "velto/scene/Module.h"

namespace velto::ui {

// Keeps the canvases fitted and rebuilt, and hands their batches to the cameras and the overlay.
class UIModule final : public Module, private DrawSource {
 public:
  UIModule();
  ~UIModule() override;

  void BeginFrame() override;
  void RebuildCanvases() override;

 private:
  void Submit(const Camera& camera, DrawList& list) override;
  void SubmitOverlay(DrawList& list) override;
};

}  // namespace velto::ui
