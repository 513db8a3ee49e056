#pragma once

#include <vector>

#include "velto/ui/PointerEventData.h"
#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

class Pointer;

// Turns touches and the mouse into pointer events, before the other components' per-frame hooks.
// The scene needs one. Disabling it ends the presses under way, without clicks.
class EventSystem final : public UIBehaviour {
 public:
  static void Describe(Class<EventSystem>& c);

  // The one at work: of those that are enabled, the first.
  static EventSystem* GetCurrent();

  // The graphics under the point on all canvases that have a raycaster, the front-most first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  static RaycastResult RaycastFirst(Vector2 screenPoint);

  // Whether this pointer, or without an id any, is on a graphic.
  bool IsPointerOverUI(std::optional<int> pointerId = {}) const;

  SceneObject* GetSelected() const { return selected_.Get(); }
  void SetSelected(SceneObject* object);

  // How many pixels a press moves before it is a drag.
  float dragThreshold = 10;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnEveryFrame() override;

 private:
  friend class Pointer;

  Pointer* FindPointer(int id) const;
  Pointer& AddPointer(Vector2 position);
  void FollowTouches();
  void FollowMouse();
  void Remove(Pointer& pointer);
  // Counts a press towards a run of quick presses on one object.
  int CountPress(SceneObject* object);

  std::vector<Ref<Pointer>> pointers_;
  Handle<SceneObject> selected_;
  Handle<SceneObject> lastPressed_;
  double lastPressTime_ = 0;
  int pressCount_ = 0;
};

}  // namespace velto::ui
