#pragma once

#include "velto/graphics/DrawSource.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Mesh.h"
#include "velto/scene/Module.h"

namespace velto {

// Runs the scene-view hooks when the engine shows the scene view, and hands the main camera the
// frame's lines as one mesh, to draw over its finished picture: an editor's drawings keep their
// colours through the camera's image effects. Without the scene view it does nothing at all.
class SceneViewModule final : public Module, public DrawSource {
 public:
  SceneViewModule();
  ~SceneViewModule() override;

  void AfterLateHooks() override;
  void SubmitOverPicture(const Camera& camera, DrawList& list) override;

 private:
  void FillMesh();

  Ref<Mesh> mesh_;
  Ref<Material> material_;
};

}  // namespace velto
