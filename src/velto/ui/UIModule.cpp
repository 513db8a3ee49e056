/*
 * Ties the toolkit to the engine's frame: canvases are fitted at its start, rebuilt on request,
 * and their batches are then submitted per camera or for the overlay. The constructor also
 * registers the font importer, and the destructor releases what the toolkit shares between
 * canvases.
 */
#include "velto/ui/UIModule.h"

#include "velto/assets/Importer.h"
#include "velto/graphics/Camera.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/CanvasBatcher.h"
#include "velto/ui/Font.h"
#include "velto/ui/GlyphAtlas.h"
#include "velto/ui/UIMaterials.h"

namespace velto::ui {
namespace {

Ref<Object> ImportFont(ImportContext& file) {
  return Make<Font>(std::make_shared<FontFace>(std::move(file.GetBytes())));
}

// The root canvas decides for the canvases nested in it. A world canvas shows in each camera whose
// culling mask has the root's layer; another one must also have this very camera as its own.
bool Sees(const Camera& camera, const Canvas& canvas) {
  const Canvas& root = canvas.GetRoot();
  return !root.IsOverlay() &&
         (root.GetRenderMode() == RenderMode::World || root.GetCamera() == &camera) &&
         LayerMask::Contains(camera.GetCullingMask(), root.GetSceneObject().GetLayer());
}

}  // namespace

UIModule::UIModule() {
  Importer::Add<Font>({".ttf", ".otf", ".ttc"}, &ImportFont);
  StartDrawing();
}

UIModule::~UIModule() {
  GlyphAtlas::Get().DropPage();
  // The materials sit in static references, which would otherwise hold them until the program's
  // exit.
  UIMaterials::Forget();
  Font::ForgetDefault();
}

// So that this frame's hooks and pointers meet a resized screen.
void UIModule::BeginFrame() {
  for (Canvas* canvas : Canvas::GetAll()) canvas->Fit();
}

void UIModule::RebuildCanvases() { Canvas::RebuildAll(); }

void UIModule::Submit(const Camera& camera, DrawList& list) {
  for (const Canvas* canvas : Canvas::GetAll()) {
    CanvasBatcher& batcher = canvas->GetBatcher();
    if (!batcher.IsEmpty() && Sees(camera, *canvas)) batcher.Submit(*canvas, list);
  }
}

void UIModule::SubmitOverlay(DrawList& list) {
  for (const Canvas* canvas : Canvas::GetAll()) {
    CanvasBatcher& batcher = canvas->GetBatcher();
    if (!batcher.IsEmpty() && canvas->IsOverlay()) batcher.Submit(*canvas, list);
  }
}

}  // namespace velto::ui
