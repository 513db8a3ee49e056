#pragma once

#include <vector>

#include "velto/ui/PointerEventData.h"

namespace velto::ui {

class EventSystem;

// One finger or the mouse, as the event system follows it. Any handler may cancel it by disabling
// the event system, so each step changes its state before it tells anyone.
class Pointer final : public Shared {
 public:
  explicit Pointer(Vector2 position) : position_(position) {}

  int GetId() const { return event_->pointerId; }
  void SetId(int id) { event_->pointerId = id; }
  bool IsOverUI() const { return static_cast<bool>(event_->currentRaycast.sceneObject); }

  void MoveTo(Vector2 position, float dragThreshold);
  void Press(EventSystem& system);
  void Release();
  // Tells what is under it that the wheel turned.
  void Scroll(Vector2 delta);
  // Ends a press without a click or a drop, and exits everything. Nothing happens after it.
  void Cancel();

 private:
  void Hover(SceneObject* target);
  void Drag(float threshold);
  void EndPress(bool completes);

  Ref<PointerEventData> event_ = Make<PointerEventData>();
  // What it has entered and not yet exited, the innermost first.
  std::vector<Handle<SceneObject>> entered_;
  Handle<SceneObject> clickReceiver_;
  Vector2 position_;
  bool isDown_ = false;
  bool isCancelled_ = false;
};

}  // namespace velto::ui
