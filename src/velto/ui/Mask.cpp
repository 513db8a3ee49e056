/*
 * Has the canvas around the mask invalidated whenever the mask is switched on or off or
 * showGraphic is set, since these change how it is drawn without touching any vertices.
 */
#include "velto/ui/Mask.h"

#include "velto/ui/Canvas.h"

namespace velto::ui {

void Mask::Describe(Class<Mask>& c) {
  c.Base<UIBehaviour>().Requires<RectTransform>().Property("showGraphic", &Mask::ShowsGraphic,
                                                           &Mask::SetShowGraphic, Stored | Script);
}

void Mask::SetShowGraphic(bool show) {
  showGraphic_ = show;
  Canvas::InvalidateAround(GetSceneObject());
}

void Mask::OnEnabled() { Canvas::InvalidateAround(GetSceneObject()); }

void Mask::OnDisabled() { Canvas::InvalidateAround(GetSceneObject()); }

}  // namespace velto::ui
