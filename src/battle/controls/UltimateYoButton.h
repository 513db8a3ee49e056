#pragma once

#include <map>
#include <optional>

#include "battle/controls/ControlParts.h"
#include "battle/controls/YoDataObject.h"
#include "velto/core/Callback.h"

namespace velto {
class BoxCollider;
class CircleCollider2D;
class RectTransform;
}  // namespace velto

class BtnScaleAnimation;

// The on-screen joystick. One finger at a time owns it, and each change of direction is reported.
class UltimateYoButton : public velto::ScriptBehaviour {
 public:
  static constexpr int kNoFinger = -1;

  static void Describe(velto::Class<UltimateYoButton>& c);

  // Measures the thumb's travel again, after the layout has changed.
  void RefreshDate();
  int GetButtonStatus() const { return static_cast<int>(preStatus); }
  int GetFingerId() const { return fingerId; }

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Callback<void(int)> dealInputFunc;

 private:
  bool HasAllParts() const;
  // Where the owning finger is, if it is down inside the active area.
  std::optional<velto::Vector2> TrackFingers();
  velto::Vector3 MeasureOffset(velto::Vector2 finger) const;
  JoyStickStatus EvaluateSectors(velto::Vector3 offset);
  void ShowThumb(velto::Vector2 finger, float distance, JoyStickStatus status);
  void ShowRestingThumb();
  void SetArrowLarge(JoyStickStatus direction, bool large);
  void ChangeStatus(JoyStickStatus status);

  TouchPlane plane;
  std::map<JoyStickStatus, velto::Handle<BtnScaleAnimation>> buttonMap;
  velto::Handle<velto::BoxCollider> mainBox;    // the active area
  velto::Handle<velto::CircleCollider2D> cir1;  // the centre of the thumb's travel
  velto::Handle<velto::CircleCollider2D> cir3;  // where a finger takes hold
  velto::Handle<velto::RectTransform> _circleRect;
  velto::Handle<velto::RectTransform> _circleNormalRect;
  velto::Ref<YoDataObject> yoObj;
  int fingerId = kNoFinger;
  JoyStickStatus preStatus = JoyStickStatus::CENTER;
  float distanceScale = 1;
  float activityR = 0;  // the travel's radius in pixels
};
