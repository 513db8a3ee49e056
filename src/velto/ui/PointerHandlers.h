// What a component derives from, besides its base class, to get pointer events. An event goes to
// the nearest object at or above the graphic that was hit that has an enabled handler of its kind,
// and there to every such handler.
#pragma once

#include "velto/ui/PointerEventData.h"

namespace velto::ui {

// A press goes to the nearest object with this or a ClickHandler, and its release to the same one,
// wherever the pointer is by then.
class PressHandler {
 public:
  virtual void OnPointerDown(PointerEventData& /*event*/) {}
  virtual void OnPointerUp(PointerEventData& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

// After OnPointerUp, when the press began and ended on this object and dragged no other.
class ClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& event) = 0;

 protected:
  ~ClickHandler() = default;
};

// These reach every object above the graphic too. A finger that lifts also exits.
class HoverHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& /*event*/) {}
  virtual void OnPointerExit(PointerEventData& /*event*/) {}

 protected:
  ~HoverHandler() = default;
};

// When a drag begins on another object than the pressed one, that one is released without a click.
class DragHandler {
 public:
  // At the press.
  virtual void OnPotentialDrag(PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(PointerEventData& /*event*/) {}
  virtual void OnDrag(PointerEventData& /*event*/) {}
  virtual void OnEndDrag(PointerEventData& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

// A drag ended over this object; before the dragged object's OnEndDrag.
class DropHandler {
 public:
  virtual void OnDrop(PointerEventData& event) = 0;

 protected:
  ~DropHandler() = default;
};

// The mouse wheel turned over this object, by the event's scrollDelta.
class ScrollHandler {
 public:
  virtual void OnScroll(PointerEventData& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

// The object became the event system's selected one, or ceased to be.
class SelectHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 protected:
  ~SelectHandler() = default;
};

}  // namespace velto::ui
