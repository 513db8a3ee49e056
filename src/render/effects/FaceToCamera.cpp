/*
 * Copies a camera's rotation onto the object every frame, and searches for the camera anew each
 * time when no camera is set.
 */
#include "render/effects/FaceToCamera.h"

#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

Camera* FindCameraDrawnLast() {
  Camera* last = nullptr;
  for (Camera* camera : Camera::GetAll()) {
    // Of equal depths the later one wins: depths 0, 1, 1 give the third camera.
    if (!last || camera->GetDepth() >= last->GetDepth()) last = camera;
  }
  return last;
}

}  // namespace

void FaceToCamera::Describe(Class<FaceToCamera>& c) {
  c.Base<ScriptBehaviour>().Field("camera", &FaceToCamera::camera);
}

void FaceToCamera::OnEveryFrame() {
  const Camera* model = camera ? camera.Get() : FindCameraDrawnLast();
  if (model) GetTransform().SetRotation(model->GetTransform().GetRotation());
}
