#pragma once

#include "velto/core/Handle.h"
#include "velto/graphics/Camera.h"
#include "velto/scene/Component.h"

namespace velto {
class Camera;
}

// Placed on the main camera by the quality levels: keeps the current camera recorded, and renders
// the planar reflection before the camera culls.
class RenderLevelManagerPreCullTrigger : public velto::ScriptBehaviour {
 public:
  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnBeforeCulling() override;

 private:
  velto::Handle<velto::Camera> camera_;
};

// Placed on the main camera while post-processing runs: composes the post effects onto the screen
// after the camera has drawn. Leaving gives the camera its screen back.
class RenderLevelManagerPostRenderTrigger : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<RenderLevelManagerPostRenderTrigger>& c);

  void OnFirstFrame() override;
  void OnAfterDrawing() override;
  void OnDisabled() override;

 private:
  velto::Handle<velto::Camera> camera_;
};
