/*
 * Does no cutting itself: its hooks just have the canvas code look again around its object.
 */
#include "velto/ui/RectMask.h"

#include "velto/ui/Canvas.h"

namespace velto::ui {

void RectMask::Describe(Class<RectMask>& c) { c.Base<UIBehaviour>().Requires<RectTransform>(); }

void RectMask::Invalidate() { Canvas::InvalidateAround(GetSceneObject()); }

}  // namespace velto::ui
