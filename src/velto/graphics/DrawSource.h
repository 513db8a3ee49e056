#pragma once

#include <vector>

#include "velto/graphics/DrawList.h"

namespace velto {

class Camera;

// Something other than a renderer that draws, such as a canvas. It does its own culling, and
// neither call may reach Lua or start or stop a source.
class DrawSource {
 public:
  DrawSource() = default;
  DrawSource(const DrawSource&) = delete;
  virtual ~DrawSource() { StopDrawing(); }

  // Each time that any camera draws.
  virtual void Submit(const Camera& /*camera*/, DrawList& /*list*/) {}
  // Each time that any camera has finished its picture, image effects and all: drawn over it, and
  // hidden by what its scene put in front.
  virtual void SubmitOverPicture(const Camera& /*camera*/, DrawList& /*list*/) {}
  // Once a frame, for the screen after all cameras. The world is then the screen in pixels, from
  // its bottom left corner; z does not matter, and the stencil buffer is clear.
  virtual void SubmitOverlay(DrawList& /*list*/) {}

  // In the order in which they started.
  static const std::vector<DrawSource*>& GetAll();

 protected:
  void StartDrawing();
  void StopDrawing();
};

}  // namespace velto
