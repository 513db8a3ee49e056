/*
 * Turns the moves, presses, wheel turns and release of a pointer into calls on the handlers under
 * it. MoveTo refreshes the raycast that Press, Scroll and the release read, so it has to come
 * first. Press fixes the receivers in the shared event record, Drag and EndPress work from that
 * record, and Cancel ends both press and hover for good.
 */
#include "velto/ui/Pointer.h"

#include <algorithm>

#include "velto/ui/EventDelivery.h"
#include "velto/ui/EventSystem.h"

namespace velto::ui {

void Pointer::MoveTo(Vector2 position, float dragThreshold) {
  if (isCancelled_) return;
  event_->delta = position - std::exchange(position_, position);
  event_->position = position;
  event_->currentRaycast = EventSystem::RaycastFirst(position);
  Hover(event_->currentRaycast.sceneObject.Get());
  if (isDown_ && event_->delta != Vector2()) Drag(dragThreshold);
}

void Pointer::Hover(SceneObject* target) {
  // A null target does not take this shortcut, so the Hover(nullptr) of a cancel gets through to
  // the exits.
  if (!entered_.empty() && entered_.front() == target && target) return;
  std::vector<Handle<SceneObject>> chain;
  for (SceneObject* object = target; object; object = object->GetParent()) chain.push_back(object);
  const auto has = [](const auto& objects, const Handle<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
  };

  // The new chain is in place before a handler runs. Moving from a child to its sibling exits the
  // one and enters the other, while their common parents are in both lists and hear nothing.
  const std::vector<Handle<SceneObject>> before = std::exchange(entered_, chain);
  for (const Handle<SceneObject>& object : before) {
    if (!has(chain, object)) Deliver(object.Get(), &HoverHandler::OnPointerExit, *event_);
  }
  for (const Handle<SceneObject>& object : chain) {
    // A handler that cancels has already had the whole chain exited by a nested Hover, so a
    // further enter would get no exit.
    if (isCancelled_) return;
    if (!has(before, object)) Deliver(object.Get(), &HoverHandler::OnPointerEnter, *event_);
  }
}

void Pointer::Press(EventSystem& system) {
  if (isCancelled_) return;
  PointerEventData& event = *event_;
  const Handle<SceneObject> target = event.currentRaycast.sceneObject;
  SceneObject* receiver = FindReceiver<PressHandler, ClickHandler>(target.Get());
  // Changing the selection can run handlers that cancel this pointer, hence the second check
  // before the press begins.
  if (receiver != system.GetSelected()) system.SetSelected(nullptr);
  if (isCancelled_) return;

  isDown_ = true;
  clickReceiver_ = FindReceiver<ClickHandler>(target.Get());
  event.delta = {};
  event.pressPosition = position_;
  event.pressRaycast = event.currentRaycast;
  event.pressed = receiver;
  event.dragged = FindReceiver<DragHandler>(target.Get());
  event.isClickPossible = true;
  event.useDragThreshold = true;
  event.clickCount = system.CountPress(receiver);
  Deliver(receiver, &PressHandler::OnPointerDown, event);
  Deliver(event.dragged.Get(), &DragHandler::OnPotentialDrag, event);
}

void Pointer::Drag(float threshold) {
  PointerEventData& event = *event_;
  if (!event.dragged) return;
  if (!event.isDragging) {
    // With a threshold of 10 and a press at (0, 0), a pointer at (6, 8) is exactly 10 away and
    // begins the drag.
    if (event.useDragThreshold && Distance(position_, event.pressPosition) < threshold) return;
    event.isDragging = true;
    if (event.pressed != event.dragged) {
      event.isClickPossible = false;
      // Emptied before the call, so that EndPress finds no receiver for a second OnPointerUp.
      Deliver(std::exchange(event.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
    }
    Deliver(event.dragged.Get(), &DragHandler::OnBeginDrag, event);
  }
  Deliver(event.dragged.Get(), &DragHandler::OnDrag, event);
}

void Pointer::Release() { EndPress(true); }

void Pointer::Scroll(Vector2 delta) {
  if (isCancelled_) return;
  event_->scrollDelta = delta;
  SceneObject* receiver = FindReceiver<ScrollHandler>(event_->currentRaycast.sceneObject.Get());
  Deliver(receiver, &ScrollHandler::OnScroll, *event_);
  event_->scrollDelta = {};
}

void Pointer::Cancel() {
  // Set before an event goes out, so a handler that calls back into MoveTo, Press or Scroll
  // changes nothing.
  isCancelled_ = true;
  EndPress(false);
  Hover(nullptr);
}

void Pointer::EndPress(bool completes) {
  // Clearing the flag first keeps a handler that cancels during the release from ending the same
  // press twice.
  if (!std::exchange(isDown_, false)) return;
  PointerEventData& event = *event_;
  const Handle<SceneObject> target = completes ? event.currentRaycast.sceneObject : nullptr;
  if (!completes) event.isClickPossible = false;

  Deliver(event.pressed.Get(), &PressHandler::OnPointerUp, event);
  // Compares receivers, not graphics: a press on a button's label and a release on its icon still
  // click the button.
  if (event.isClickPossible && clickReceiver_ == FindReceiver<ClickHandler>(target.Get())) {
    Deliver(clickReceiver_.Get(), &ClickHandler::OnPointerClick, event);
  }
  if (event.isDragging) {
    Deliver(FindReceiver<DropHandler>(target.Get()), &DropHandler::OnDrop, event);
    Deliver(event.dragged.Get(), &DragHandler::OnEndDrag, event);
  }
  // Cleared last, since the handlers above may still read them.
  event.pressed = event.dragged = nullptr;
  event.isDragging = event.isClickPossible = false;
}

}  // namespace velto::ui
