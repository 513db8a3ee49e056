#pragma once

#include <map>
#include <vector>

#include "ui/gesture/UIGestureEvent.h"
#include "ui/input/TouchPlane.h"
#include "velto/core/Callback.h"
#include "velto/device/Touch.h"
#include "velto/physics/BoxCollider.h"

namespace velto {
class Object;
class RectTransform;
}  // namespace velto

// Recognises taps, swipes, holds, pinches and hard presses on the touch screen, and hands each to
// the listeners whose rectangle holds the point where it started.
class UIGestureControl : public velto::ScriptBehaviour {
 public:
  using UIGestureCallback = velto::Callback<void(UIGestureEvent&)>;

  struct UIGestureListener {
    velto::Handle<velto::BoxCollider> box;
    UIGestureType type = UIGestureType::None;
    UIGestureCallback callback;
  };

  static void Describe(velto::Class<UIGestureControl>& c);

  // A touch pressing harder than this is a force touch; 1 is an average press.
  static constexpr float FORCE_TOUCH_PRESS = 4;

  // Gives the rectangle's object a box collider of its size, and returns the listener's id. Ids
  // start at 1001 and are never reused.
  int AddHandler(velto::RectTransform& rect, UIGestureType type, UIGestureCallback callback);
  void RemoveHandler(int id) { listeners.erase(id); }
  // A box collider, or a rectangle given one that covers it; anything else is ignored.
  void AddIgnore(velto::Object* target);

  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnDisabled() override { _isForceTouchOn = false; }

  std::vector<velto::Handle<velto::BoxCollider>> ignores;
  std::map<int, UIGestureListener> listeners;
  int listenerId = 1000;
  velto::Ref<UIGestureEvent> gestureEvent = velto::Make<UIGestureEvent>();
  float flexDelta = 0;
  float lastDistance = 0;
  std::map<int, velto::Vector2> touchStartPositions;
  std::map<int, float> touchStartTimes;
  bool _isForceTouchOn = false;

 private:
  // Whether the routine goes on with the frame's next touch.
  bool Follow(const velto::Touch& touch);
  void End(const velto::Touch& touch);
  void Pinch(const velto::Touch& first, const velto::Touch& second);
  void Start(const velto::Touch& touch);
  // What a touch reports: its recorded start, and where it is now.
  void DispatchTouch(UIGestureType type, const velto::Touch& touch);
  void Dispatch(UIGestureType type, velto::Vector2 start, velto::Vector2 end, float startTime);
  bool Hits(const UIGestureListener& listener, velto::Vector3 point) const;
  bool IsIgnored(velto::Vector3 point) const;
  void Fill(UIGestureType type, velto::Vector2 start, velto::Vector2 end, float startTime);

  TouchPlane plane_;
};
