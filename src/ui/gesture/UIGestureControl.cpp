/*
 * Turns each frame's touches into gestures and calls the matching listeners. OnEveryFrame passes
 * each touch to Follow, which records starts and picks the gesture, then compares the first two
 * touches in Pinch. Both end in Dispatch, which tests the start point against the ignored boxes
 * and the listeners' boxes. The two start tables, lastDistance and _isForceTouchOn carry a gesture
 * from frame to frame. Since a callback may destroy the control, IsAlive is tested after
 * dispatching wherever more work follows that depends on it.
 */
#include "ui/gesture/UIGestureControl.h"

#include <algorithm>

#include "platform/Platform.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/lua/Value.h"
#include "velto/overlay/Overlay.h"
#include "velto/scene/Time.h"
#include "velto/ui/EventSystem.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

// A touch that ends farther than this from its start is a swipe, nearer a tap.
constexpr float kSlipInches = 0.4f;
// A pinch's change of distance, in pixels, per unit of flexDelta.
constexpr float kFlexPixels = 10;

// The depth of 1 gives the flat rectangle a box with volume.
Vector3 SizeOf(const Rect& rect) { return {rect.width, rect.height, 1}; }

}  // namespace

void UIGestureControl::Describe(Class<UIGestureControl>& c) {
  using Self = UIGestureControl;
  c.Base<ScriptBehaviour>()
      .Doc(
          "Hands taps, swipes, holds, pinches and hard presses to the listeners whose rectangle "
          "holds the point where each started.")
      .Method("AddHandler(rect, type, callback)", &Self::AddHandler)
      .Doc(
          "Gives the rectangle's object a box collider of its size, and returns the listener's "
          "id, from 1001 on.")
      .Method("RemoveHandler(id)", &Self::RemoveHandler)
      .Method("AddIgnore(target)",
              [](Self& self, const lua::Value& target) {
                // A script value that is no engine object becomes null, which AddIgnore passes
                // over.
                self.AddIgnore(target.As<Object*>().value_or(nullptr));
              })
      .Doc(
          "A gesture that starts on this box collider or rectangle reaches no listener. Any "
          "other value is ignored.");
}

int UIGestureControl::AddHandler(RectTransform& rect, UIGestureType type,
                                 UIGestureCallback callback) {
  BoxCollider& box = rect.GetSceneObject().GetOrAddComponent<BoxCollider>();
  // The size is copied now; a rectangle that is resized later needs another call to bring its box
  // up to date.
  box.size = SizeOf(rect.GetRect());
  // Raised before use, so the first id is 1001. The map is ordered by id, which makes listeners
  // run in the order they were added.
  listeners[++listenerId] = {&box, type, std::move(callback)};
  return listenerId;
}

void UIGestureControl::AddIgnore(Object* target) {
  // A cast from null gives null, so a null target falls through both casts and is ignored.
  if (auto* box = dynamic_cast<BoxCollider*>(target)) {
    ignores.emplace_back(box);
    return;
  }
  auto* rect = dynamic_cast<RectTransform*>(target);
  if (!rect) return;
  const Rect& area = rect->GetRect();
  BoxCollider& box = rect->GetSceneObject().GetOrAddComponent<BoxCollider>();
  if (box.size.x != area.width || box.size.y != area.height) box.size = SizeOf(area);
  const Vector2 pivot = rect->GetPivot();
  // A box is placed relative to the pivot. For 200 by 100 with the pivot at (0, 1) the centre lies
  // at (100, -50), the middle of the rectangle.
  box.center = {(0.5f - pivot.x) * area.width, (0.5f - pivot.y) * area.height, 0};
  ignores.emplace_back(&box);
}

// Without the UI camera or canvas, the error names what is missing, and the control stays idle.
void UIGestureControl::OnFirstFrame() { plane_ = TouchPlane::Find(); }

void UIGestureControl::OnEveryFrame() {
  if (!plane_) return;
  // Listeners may add touches to the replay, or destroy this control, in the middle.
  const std::vector<Touch> touches(Input::GetTouches().begin(), Input::GetTouches().end());
  for (const Touch& touch : touches) {
    // False means that a force touch has the frame to itself: the remaining touches and the pinch
    // are skipped.
    if (!Follow(touch) || !IsAlive()) return;
  }
  // Only the first two touches count; a third finger does not change the pinch.
  if (touches.size() >= 2) Pinch(touches[0], touches[1]);
}

bool UIGestureControl::Follow(const Touch& touch) {
  // A press that the debug overlay takes is none of the game's.
  if (!touchStartPositions.contains(touch.fingerId) && Overlay::TakesPointer()) return true;
  // The start is moved to the pressing point, so that is where listeners are tested. The flag is
  // set in Dispatch, and only when a listener is hit; otherwise this branch runs again next frame
  // while the pressure stays above the limit.
  if (Input::IsTouchPressureSupported() && touch.pressure > FORCE_TOUCH_PRESS && !_isForceTouchOn) {
    Start(touch);
    DispatchTouch(UIGestureType::ForceTouch, touch);
    return false;
  }
  // During a force touch just the ending touches go on, as End is what clears the flag.
  if (_isForceTouchOn && !touch.IsOver()) return false;
  // A touch without a recorded start, such as one that the overlay took, is ignored until it
  // begins anew.
  const bool isStarted = touchStartPositions.contains(touch.fingerId);
  switch (touch.phase) {
    case TouchPhase::Began:
      Start(touch);
      DispatchTouch(UIGestureType::Down, touch);
      break;
    case TouchPhase::Moved:
      // Compared with the start, not with the last frame, so a finger that returns exactly to its
      // start reports no move.
      if (isStarted && touch.position != touchStartPositions[touch.fingerId])
        DispatchTouch(UIGestureType::Move, touch);
      break;
    case TouchPhase::Stationary:
      if (!isStarted) break;
      // Later distances count from here: after a long drag, a rest and 20 more pixels, End
      // measures 20 pixels.
      Start(touch);  // a rest starts the gesture afresh
      DispatchTouch(UIGestureType::Hold, touch);
      break;
    case TouchPhase::Ended:
    // A cancelled touch is treated like a lifted one, so listeners still get their Up and the
    // tables are cleared.
    case TouchPhase::Canceled:
      if (isStarted) End(touch);
      break;
  }
  return true;
}

void UIGestureControl::Start(const Touch& touch) {
  touchStartPositions[touch.fingerId] = touch.position;
  touchStartTimes[touch.fingerId] = Time::GetFixedTime();
}

// Any end clears a force touch, after the swipe or the tap that it swallows.
void UIGestureControl::End(const Touch& touch) {
  // At 160 dots per inch, 100 pixels are 0.625 inches and a swipe, while 50 pixels are 0.3125 and
  // a tap.
  const float inches =
      Distance(touchStartPositions[touch.fingerId], touch.position) / Screen::GetDpi();
  if (inches > kSlipInches) {
    DispatchTouch(UIGestureType::Slip, touch);
  } else if (!_isForceTouchOn) {
    DispatchTouch(UIGestureType::Click, touch);
  }
  if (!IsAlive()) return;
  _isForceTouchOn = false;
  // Must come before the entries are erased, because DispatchTouch reads the start from them.
  DispatchTouch(UIGestureType::Up, touch);
  touchStartPositions.erase(touch.fingerId);
  touchStartTimes.erase(touch.fingerId);
  // Lifting a finger ends the pinch; the next one must first record a distance of its own.
  lastDistance = 0;
}

// A pinch reports, and is tested at, the point midway between the two fingers, and starts when the
// later of them did.
void UIGestureControl::Pinch(const Touch& first, const Touch& second) {
  if (first.fingerId == second.fingerId) return;
  const float distance = Distance(first.position, second.position);
  const bool isMoving = first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved;
  // Zero means that there is no earlier distance, so a pinch's first frame only records one.
  if (lastDistance > 0 && isMoving) {
    const float change = distance - lastDistance;
    // From 240 to 265 pixels gives 2.5, and closing fingers give negative values. It is set before
    // the dispatch because Fill copies it into the event.
    flexDelta = change / kFlexPixels;
    if (change != 0) {
      const Vector2 middle = (first.position + second.position) * 0.5f;
      auto startOf = [this](int finger) {
        const auto found = touchStartTimes.find(finger);
        return found == touchStartTimes.end() ? 0.0f : found->second;
      };
      Dispatch(UIGestureType::Flexible, middle, middle,
               std::max(startOf(first.fingerId), startOf(second.fingerId)));
      if (!IsAlive()) return;
    }
  }
  // Updated while the fingers rest too, so each change covers one frame and not the whole pinch.
  lastDistance = distance;
}

void UIGestureControl::DispatchTouch(UIGestureType type, const Touch& touch) {
  const auto start = touchStartPositions.find(touch.fingerId);
  const auto time = touchStartTimes.find(touch.fingerId);
  Dispatch(type, start == touchStartPositions.end() ? Vector2() : start->second, touch.position,
           time == touchStartTimes.end() ? 0.0f : time->second);
}

// Listeners go by ascending id, over the ones there were when the gesture came.
void UIGestureControl::Dispatch(UIGestureType type, Vector2 start, Vector2 end, float startTime) {
  if (type == UIGestureType::None || !plane_) return;
  const Vector3 point = plane_.ToWorld(start);
  // Callbacks may add or remove listeners, which would upset a walk over the map itself. One
  // removed during this gesture is still called for it.
  const std::vector<std::pair<const int, UIGestureListener>> snapshot(listeners.begin(),
                                                                      listeners.end());
  // Keeps the event alive for the loop even if a callback destroys the control.
  const Ref<UIGestureEvent> event = gestureEvent;
  bool isFilled = false;
  for (const auto& [id, listener] : snapshot) {
    if (listener.type != type && listener.type != UIGestureType::All) continue;
    if (!Hits(listener, point)) continue;
    if (type == UIGestureType::ForceTouch) {
      Platform::ThreeDSystemSound();
      // Set by a matching listener even when it has no callback, so its area still claims the
      // press.
      _isForceTouchOn = true;
    }
    if (!listener.callback) continue;
    // Filled on the first match only, which spares the raycast when nobody listens. Later
    // listeners see whatever earlier ones have changed in the event.
    if (!isFilled) Fill(type, start, end, startTime);
    isFilled = true;
    listener.callback(*event);
    if (!IsAlive()) return;
  }
}

// A listener whose collider is gone matches nothing.
bool UIGestureControl::Hits(const UIGestureListener& listener, Vector3 point) const {
  // Ignored boxes win over every listener, also where the two overlap.
  return listener.box && !IsIgnored(point) && listener.box->BoundsContain(point);
}

bool UIGestureControl::IsIgnored(Vector3 point) const {
  // Destroyed boxes stay in the list and are skipped.
  return std::ranges::any_of(
      ignores, [&](const Handle<BoxCollider>& box) { return box && box->BoundsContain(point); });
}

void UIGestureControl::Fill(UIGestureType type, Vector2 start, Vector2 end, float startTime) {
  UIGestureEvent& event = *gestureEvent;
  event.type = type;
  event.startPosition = start;
  event.endPosition = end;
  event.timeLength = Time::GetTime() - startTime;
  event.flexDelta = flexDelta;
  // Cast at the end point, while listeners are chosen by the start, so a swipe can tell its
  // listener what it ended over.
  event.rayCast = ui::EventSystem::RaycastFirst(end).sceneObject;
}
