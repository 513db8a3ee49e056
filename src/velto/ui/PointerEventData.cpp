/*
 * Registers the raycast result and the pointer record with their script access, and looks up the
 * record's cameras from its two raycasts.
 */
#include "velto/ui/PointerEventData.h"

#include "velto/graphics/Camera.h"

namespace velto::ui {

void RaycastResult::Describe(Class<RaycastResult>& c) {
  c.Field("sceneObject", &RaycastResult::sceneObject, Script)
      .Field("camera", &RaycastResult::camera, Script)
      .Field("worldPosition", &RaycastResult::worldPosition, Script)
      .Field("screenPosition", &RaycastResult::screenPosition, Script);
}

void PointerEventData::Describe(Class<PointerEventData>& c) {
  using T = PointerEventData;
  // The writable fields let a handler steer the press: Drag reads dragged, useDragThreshold and
  // isClickPossible afresh, so a change made in OnPointerDown still counts.
  c.Constructor<>()
      .Field("pointerId", &T::pointerId, Script | ReadOnly)
      .Field("position", &T::position, Script)
      .Field("delta", &T::delta, Script)
      .Field("pressPosition", &T::pressPosition, Script)
      .Field("scrollDelta", &T::scrollDelta, Script)
      .Field("currentRaycast", &T::currentRaycast, Script | ReadOnly)
      .Field("pressRaycast", &T::pressRaycast, Script | ReadOnly)
      .Field("pressed", &T::pressed, Script | ReadOnly)
      .Field("dragged", &T::dragged, Script)
      .Field("isDragging", &T::isDragging, Script | ReadOnly)
      .Field("isClickPossible", &T::isClickPossible, Script)
      .Field("useDragThreshold", &T::useDragThreshold, Script)
      .Field("clickCount", &T::clickCount, Script | ReadOnly)
      .Property("pressCamera", &T::GetPressCamera)
      .Property("hoverCamera", &T::GetHoverCamera);
}

// Press copies this raycast and moves leave it alone, so a drag keeps the camera it began with.
Camera* PointerEventData::GetPressCamera() const { return pressRaycast.camera.Get(); }

// Changes during a drag, as MoveTo replaces the current raycast.
Camera* PointerEventData::GetHoverCamera() const { return currentRaycast.camera.Get(); }

}  // namespace velto::ui
