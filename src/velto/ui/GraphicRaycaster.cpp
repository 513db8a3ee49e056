/*
 * Collects the graphics of one canvas under a screen point. Raycast turns away canvases that
 * cannot be hit, then a Probe walks the objects from the canvas down, parent before child, and Try
 * tests each candidate against one ray. Hits gather in drawing order and are reversed at the end.
 */
#include "velto/ui/GraphicRaycaster.h"

#include <algorithm>

#include "velto/graphics/Camera.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/CanvasRenderer.h"
#include "velto/ui/Graphic.h"
#include "velto/ui/Mask.h"
#include "velto/ui/RectMask.h"
#include "velto/ui/RectTransformUtility.h"

namespace velto::ui {
namespace {

template <class T>
T* FindEnabled(const SceneObject& object) {
  for (Component* component : object.GetComponents()) {
    T* found = Cast<T>(component);
    if (found && found->IsActiveAndEnabled()) return found;
  }
  return nullptr;
}

// One ray on its way through a canvas. It meets the graphics in the order in which they are drawn.
struct Probe {
  // The group effect and mask state are copies, so what an object changes in them holds for its
  // children and not its siblings.
  void Visit(SceneObject& object, CanvasGroup::Effect groups, bool isMaskedOut) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) groups = group->ApplyTo(groups);
    const Graphic* graphic = FindEnabled<Graphic>(object);
    // Tested with the state from above: a mask cuts its children, not its own graphic.
    if (graphic && groups.blocksRaycasts && !(isMaskedOut && graphic->IsMaskable())) Try(*graphic);

    // A Mask counts only beside an enabled graphic, and for pointers both kinds cut by rectangle.
    // The walk goes on even outside it, since graphics that are not maskable can still be hit.
    if (FindEnabled<RectMask>(object) || (graphic && FindEnabled<Mask>(object))) {
      const RectTransform& rect = RectTransform::Of(object.GetTransform());
      const std::optional<Vector2> point = RectTransformUtility::RayToLocalPoint(rect, ray);
      isMaskedOut |= !point || !rect.GetRect().Contains(*point);
    }
    for (SceneObject* child : object.GetChildren()) {
      if (!child->IsActiveInHierarchy()) continue;
      const Canvas* nested = child->GetComponent<Canvas>();
      if (nested && (nested->OverridesSorting() || !nested->IsEnabled())) continue;
      Visit(*child, groups, isMaskedOut);
    }
  }

  void Try(const Graphic& graphic) {
    if (!graphic.IsRaycastTarget()) return;
    const RectTransform& rect = graphic.GetRectTransform();
    const std::optional<Vector2> point = RectTransformUtility::RayToLocalPoint(rect, ray);
    if (!point || !graphic.Contains(*point)) return;
    // A graphic facing the camera has its forward along the ray, a product above 0; edge-on gives
    // 0 and counts as reversed.
    if (ignoresReversed && Dot(rect.GetForward(), ray.direction) <= 0) return;
    const CanvasRenderer* renderer = graphic.GetCanvasRenderer();
    if (renderer && renderer->IsCulled()) return;
    hits.push_back(
        {&graphic.GetSceneObject(), camera, rect.TransformPoint({*point, 0}), screenPoint});
  }

  Camera* camera;
  Vector2 screenPoint;
  bool ignoresReversed;
  // Members are initialised in order, so camera and screenPoint must stay above it.
  Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPoint);
  std::vector<RaycastResult> hits;
};

}  // namespace

void GraphicRaycaster::Describe(Class<GraphicRaycaster>& c) {
  c.Base<UIBehaviour>()
      .Requires<Canvas>()
      .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
      .Method("Raycast(screenPoint)", &GraphicRaycaster::Raycast)
      .Doc("The graphics under the point, the front-most first.");
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
  const Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsShown() || !canvas->GetPixelRect().Contains(screenPoint)) return {};
  Camera* camera = canvas->GetEventCamera();
  if (!canvas->IsOverlay() && !(camera && camera->IsActiveAndEnabled())) return {};

  Probe probe{camera, screenPoint, ignoreReversedGraphics};
  // Starts from the groups above the canvas's object, as Visit applies the object's own.
  probe.Visit(GetSceneObject(), CanvasGroup::GetEffectOn(GetSceneObject().GetParent()), false);
  std::reverse(probe.hits.begin(), probe.hits.end());
  // Without std::move the vector would be copied, as a member of a local is not moved by itself.
  return std::move(probe.hits);
}

}  // namespace velto::ui
