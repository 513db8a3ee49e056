/*
 * Two camera hooks tie the frame to the quality code: one records its camera and has the
 * reflection rendered before culling, the other has the post effects composed after drawing.
 */
#include "render/quality/RenderLevelManagerTriggers.h"

#include "render/post/PostEffectManager.h"
#include "render/quality/RenderLevelManager.h"
#include "velto/graphics/Camera.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void RenderLevelManagerPreCullTrigger::OnFirstFrame() {
  camera_ = GetComponent<Camera>();
  // Without a camera on its object the hook has no work, so it switches itself off.
  if (!camera_) SetEnabled(false);
}

void RenderLevelManagerPreCullTrigger::OnEveryFrame() {
  if (Camera* camera = camera_.Get()) RenderLevelManager::Instance().Update(*camera);
}

void RenderLevelManagerPreCullTrigger::OnBeforeCulling() {
  if (camera_) RenderLevelManager::Instance().OnPreCull();
}

void RenderLevelManagerPostRenderTrigger::Describe(Class<RenderLevelManagerPostRenderTrigger>& c) {
  c.Base<ScriptBehaviour>().Doc("Composes the post effects after its camera has drawn.");
}

void RenderLevelManagerPostRenderTrigger::OnFirstFrame() {
  camera_ = GetComponent<Camera>();
  if (!camera_) SetEnabled(false);
}

void RenderLevelManagerPostRenderTrigger::OnAfterDrawing() {
  // Looks the camera up directly while camera_ is unset, as it is before OnFirstFrame has run.
  if (Camera* camera = camera_ ? camera_.Get() : GetComponent<Camera>()) {
    PostEffectManager::Instance().PostRender(*camera, nullptr, nullptr);
  }
}

void RenderLevelManagerPostRenderTrigger::OnDisabled() {
  if (auto* camera = GetComponent<Camera>()) camera->SetTargetTexture(nullptr);
}
