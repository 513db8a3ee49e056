/*
 * Holds the tint and culling of an object's graphics and marks their batches dirty when either
 * changes, or when the component is disabled.
 */
#include "velto/ui/CanvasRenderer.h"

#include "velto/ui/Graphic.h"

namespace velto {

void CanvasRenderer::Describe(Class<CanvasRenderer>& c) {
  using T = CanvasRenderer;
  c.Base<Component>()
      .Property("tint", &T::GetTint, &T::SetTint)
      .Property("alpha", &T::GetAlpha, &T::SetAlpha)
      .Property("culled", &T::IsCulled, &T::SetCulled);
}

void CanvasRenderer::SetTint(Color tint) {
  if (std::exchange(tint_, tint) != tint) Redraw();
}

void CanvasRenderer::SetCulled(bool culled) {
  if (std::exchange(culled_, culled) != culled) Redraw();
}

// Reaches each graphic on this object only; children keep their batches.
void CanvasRenderer::Redraw() {
  for (Component* component : GetSceneObject().GetComponents()) {
    if (auto* graphic = Cast<ui::Graphic>(component)) graphic->MarkBatchDirty();
  }
}

}  // namespace velto
