#pragma once

#include "velto/scene/SceneObject.h"

namespace velto {
class Camera;
}

namespace velto::ui {

// A graphic under a screen point; empty when nothing was hit.
struct RaycastResult {
  static void Describe(Class<RaycastResult>& c);

  Handle<SceneObject> sceneObject;
  // Its canvas's event camera.
  Handle<Camera> camera;
  Vector3 worldPosition;
  Vector2 screenPosition;
};

// What the event system knows of one finger or the mouse. Every event of one press gets the same
// record.
class PointerEventData final : public Shared {
 public:
  static void Describe(Class<PointerEventData>& c);

  // The mouse while none of its buttons is down; a press has its touch's finger id.
  static constexpr int kHoverId = -1;

  Camera* GetPressCamera() const;
  Camera* GetHoverCamera() const;

  int pointerId = kHoverId;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // Notches of the mouse wheel in this frame, up and right positive.
  Vector2 scrollDelta;
  // What is under the pointer now, and what was when it went down.
  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  // The objects that get this press's up and drag events.
  Handle<SceneObject> pressed;
  Handle<SceneObject> dragged;
  bool isDragging = false;
  // Clear it to keep the release from being a click.
  bool isClickPossible = false;
  // Clear it in OnPotentialDrag to have the drag begin at the first movement.
  bool useDragThreshold = true;
  // 1 for a first press, 2 for a quick second one on the same object, and so on.
  int clickCount = 0;
};

}  // namespace velto::ui
