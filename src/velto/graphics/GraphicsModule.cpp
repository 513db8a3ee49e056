/*
 * Runs the graphics side of a frame and clears up the state that outlives one module. Draw
 * blackens the screen, renders the cameras and then paints the overlay over them; Present shows
 * the result and trims the pool of render textures. Stop saves a screenshot if the options name a
 * file, and reports a failure instead of letting the Error out.
 */
#include "velto/graphics/GraphicsModule.h"

#include <algorithm>

#include "velto/assets/SceneManager.h"
#include "velto/core/Log.h"
#include "velto/device/Screen.h"
#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/DrawSource.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/GraphicsImporters.h"
#include "velto/graphics/LightmapSettings.h"
#include "velto/graphics/Painter.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/RenderSettings.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/SortingLayer.h"
#include "velto/scene/Application.h"

namespace velto {

GraphicsModule::GraphicsModule() {
  AddGraphicsImporters();
  SceneManager::AddSetting("lightmaps", LightmapSettings::lightmaps_);
}

GraphicsModule::~GraphicsModule() {
  // Must come first: the objects freed by the lines below then read as missing, and no GL delete
  // is called for a context that is going.
  GpuObject::ForgetAll();
  Surface::ResetScreen();
  RenderTexture::ResetPool();
  RenderTexture::SetActive(nullptr);
  BuiltinAssets::Get() = {};
  Shader::ResetGlobals();
  Graphics::SetCullingInverted(false);
  SortingLayer::Reset();
  QualitySettings::Reset();
  RenderSettings::Reset();
  LightmapSettings::lightmaps_.clear();
}

void GraphicsModule::Draw() {
  // Clear works on the active render texture, and a script may have left one active.
  RenderTexture::SetActive(nullptr);
  Graphics::Clear(true, true, Color::Black());
  DrawCameras();
  Renderer::HideUnseen();
  DrawOverlay();
}

void GraphicsModule::Present() {
  Surface::Present();
  RenderTexture::TrimPool();
}

void GraphicsModule::Stop() {
  const std::string& file = Application::GetOptions().screenshotFile;
  if (file.empty()) return;
  try {
    Graphics::SaveScreenshot(file);
  } catch (const Error& error) {
    Application::ReportDeadEnd(Format("The screenshot was not saved: {0}", error.what()));
  }
}

void GraphicsModule::DrawCameras() {
  cameras_.clear();
  for (Camera* camera : Camera::GetAll()) {
    // Inserting after equals keeps cameras of one depth in their listed order: depths 0, 1, 0 draw
    // as first, third, second.
    cameras_.insert(std::ranges::upper_bound(cameras_, camera->GetDepth(), {}, &Camera::GetDepth),
                    camera);
  }
  for (Camera* camera : cameras_) {
    // Asked only when its turn comes, so a camera switched off by an earlier one's Render is
    // skipped.
    if (camera->IsActiveAndEnabled()) Guarded([&] { camera->Render(); });
  }
}

void GraphicsModule::DrawOverlay() {
  overlay_.Begin(Vector3(0), Vector3(0));
  for (DrawSource* source : DrawSource::GetAll()) source->SubmitOverlay(overlay_);
  if (overlay_.IsEmpty()) return;
  overlay_.Sort();

  // One unit is one pixel, from the lower left: on a 1920 by 1080 screen, (960, 540) is the
  // middle.
  View view{.projection = Ortho(0, Screen::GetSize().x, 0, Screen::GetSize().y, -1, 1)};
  view.projection[2][2] = 0;  // so that no z is clipped
  const Surface screen = Surface::Whole(nullptr);
  // Drops the cameras' depth, which could hide the overlay, and keeps their colours.
  screen.Clear(true, std::nullopt);
  Painter::PaintAll(overlay_, screen, view);
}

}  // namespace velto
