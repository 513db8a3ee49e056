/*
 * Turns one finger into one of nine stick states and moves the thumb and the arrows to match. Each
 * frame TrackFingers finds the owning finger, MeasureOffset gives its offset from the centre in
 * pixels, EvaluateSectors picks the direction, and ChangeStatus reports it if it is new. fingerId,
 * distanceScale and preStatus carry over between frames, and a new hold on cir3 sets the first two
 * afresh.
 */
#include "battle/controls/UltimateYoButton.h"

#include <cmath>

#include "battle/ParamsForDebugComponent.h"
#include "ui/input/BtnScaleAnimation.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/physics/BoxCollider.h"
#include "velto/physics/Collider2D.h"
#include "velto/ui/RectTransform.h"

using namespace velto;
using enum JoyStickStatus;

namespace {

// The names of the diagonal arrows do not tell their direction, so this table alone links them.
// CENTER has no arrow.
constexpr std::pair<JoyStickStatus, std::string_view> kArrows[] = {{LEFT, "BtnLeft"},
                                                                   {RIGHT, "BtnRight"},
                                                                   {UP, "BtnUp"},
                                                                   {DOWN, "BtnDown"},
                                                                   {RIGHT_DOWN, "arrow_leftup4"},
                                                                   {RIGHT_UP, "arrow_leftup2"},
                                                                   {LEFT_DOWN, "arrow_leftup3"},
                                                                   {LEFT_UP, "arrow_leftup1"}};

constexpr Vector2 kHidePos{-500, 0};
constexpr Vector2 kShowPos{0, 0};
constexpr float kReferenceWidth = 1334;
constexpr float kDiagonalReach = 2.3f;
constexpr float kVerticalReach = 2;
// Once the finger has gone twice as far as it had to, all but left and right take a longer reach.
constexpr float kFarDistanceScale = 1.5f;

float GetReach(JoyStickStatus direction, float distanceScale) {
  if (direction == LEFT || direction == RIGHT || direction == CENTER) return 1;
  // With a scale of 1.5, up and down need 1.5 * 2 = 3 dead zones, and the diagonals 1.5 * 2.3 =
  // 3.45.
  return distanceScale * (direction == UP || direction == DOWN ? kVerticalReach : kDiagonalReach);
}

}  // namespace

void UltimateYoButton::Describe(Class<UltimateYoButton>& c) { c.Base<ScriptBehaviour>(); }

// A missing part ends this with an error in the log, and the joystick stays idle.
void UltimateYoButton::OnFirstFrame() {
  for (const auto& [direction, name] : kArrows) {
    buttonMap[direction] = &RequirePart<BtnScaleAnimation>(*this, name);
  }
  mainBox = &RequirePart<BoxCollider>(*this, "back");
  cir3 = &RequirePart<CircleCollider2D>(*this, "circle3");
  _circleRect = &RequirePart<RectTransform>(*this, "circle");
  _circleNormalRect = &RequirePart<RectTransform>(*this, "circle_normal");
  RefreshDate();
}

void UltimateYoButton::RefreshDate() {
  plane = TouchPlane::Find();
  const Transform& rightArrow = RequirePart<Transform>(*this, "BtnRight");
  cir1 = &RequirePart<CircleCollider2D>(*this, "circle1");
  // An arrow at x = 420 and a centre at x = 300 on the screen give a travel of 120 pixels.
  activityR = std::abs(plane.camera->WorldToScreenPoint(rightArrow.GetPosition()).x -
                       plane.camera->WorldToScreenPoint(cir1->GetTransform().GetPosition()).x);
}

bool UltimateYoButton::HasAllParts() const {
  return plane && mainBox && cir1 && cir3 && _circleRect && _circleNormalRect;
}

void UltimateYoButton::OnEveryFrame() {
  if (!HasAllParts()) {
    // Reporting the centre keeps the last direction from staying held once a part is gone.
    fingerId = kNoFinger;
    return ChangeStatus(CENTER);
  }
  if (!yoObj && ParamsForDebugComponent::instance)
    yoObj = ParamsForDebugComponent::instance->yoDataObject;

  const std::optional<Vector2> finger = TrackFingers();
  if (!HasAllParts()) return;  // an arrow's icon may have a script
  JoyStickStatus status = CENTER;
  if (finger) {
    const Vector3 offset = MeasureOffset(*finger);
    status = EvaluateSectors(offset);
    ShowThumb(*finger, Magnitude(offset), status);
  } else {
    ShowRestingThumb();
  }
  ChangeStatus(status);
}

std::optional<Vector2> UltimateYoButton::TrackFingers() {
  if (Input::GetTouches().empty()) fingerId = kNoFinger;
  std::optional<Vector2> finger;
  bool isLetGo = false;
  for (const Touch& touch : Input::GetTouches()) {
    const Vector3 point = plane.ToWorld(touch.position);
    // A finger that slides into cir3 takes hold as well, since its phase need not be Began. Each
    // new hold starts with the short reach again.
    if (fingerId == kNoFinger && !touch.IsOver() && cir3->OverlapPoint(point)) {
      fingerId = touch.fingerId;
      distanceScale = 1;
    }
    if (touch.fingerId != fingerId) continue;
    if (touch.IsOver()) {
      fingerId = kNoFinger;
      isLetGo = true;
    } else if (mainBox->BoundsContain(point)) {
      // Outside mainBox the finger keeps its hold but yields no position, so the stick reads as
      // centred until it comes back.
      finger = touch.position;
    }
  }
  if (isLetGo) {
    for (const auto& arrow : kArrows) SetArrowLarge(arrow.first, false);
  }
  return finger;
}

// It includes depth, which is 0 as long as the UI camera stands at z = 0.
Vector3 UltimateYoButton::MeasureOffset(Vector2 finger) const {
  const Vector3 center{Vector2(mainBox->GetTransform().GetPosition()), plane.distance};
  return Vector3(finger, plane.distance) - plane.camera->WorldToScreenPoint(center);
}

// Of overlapping sectors, the last decides.
JoyStickStatus UltimateYoButton::EvaluateSectors(Vector3 offset) {
  if (!yoObj) return CENTER;
  const float distance = Magnitude(offset);
  const Vector3 direction = Normalized(offset);
  // acos covers only 0 to 180, so the lower half is mirrored: straight down gives 90, then 360 -
  // 90 = 270. The clamp guards against an x rounded to just outside -1 to 1, which would give NaN.
  float angle = std::acos(Clamp(direction.x, -1, 1)) * kRadToDeg;
  if (direction.y < 0) angle = 360 - angle;

  const float deadZone = yoObj->centerActive * Screen::GetSize().x / kReferenceWidth;
  JoyStickStatus status = CENTER;
  for (const YoDataObject::YoSectionData& sector : yoObj->sectionDatas) {
    if (!sector.Contains(angle)) continue;
    // With a dead zone of 60 pixels, up needs 120 at first. At 240 the scale rises to 1.5, and up
    // needs 180 until another hold begins. The threshold computed here still uses the old scale.
    const float threshold = deadZone * GetReach(sector.GetStatus(), distanceScale);
    if (distance >= 2 * threshold) distanceScale = kFarDistanceScale;
    status = distance >= threshold ? sector.GetStatus() : CENTER;
  }
  return status;
}

void UltimateYoButton::ShowThumb(Vector2 finger, float distance, JoyStickStatus status) {
  _circleNormalRect->SetAnchoredPosition(kHidePos);
  if (status == CENTER) return _circleRect->SetAnchoredPosition(kShowPos);
  if (distance < activityR) {
    return _circleRect->SetPosition({Vector2(plane.ToWorld(finger)), plane.distance});
  }
  // Beyond its travel the thumb stays on the rim, in the finger's direction: with a radius of 120,
  // a finger 200 pixels to the right leaves it 120 to the right.
  const Vector2 center = plane.camera->WorldToScreenPoint(cir1->GetTransform().GetPosition());
  _circleRect->SetPosition(plane.ToWorld(center + ClampMagnitude(finger - center, activityR)));
}

void UltimateYoButton::ShowRestingThumb() {
  _circleRect->SetAnchoredPosition(kHidePos);
  _circleNormalRect->SetAnchoredPosition(kShowPos);
}

void UltimateYoButton::SetArrowLarge(JoyStickStatus direction, bool large) {
  const auto arrow = buttonMap.find(direction);
  if (arrow != buttonMap.end() && arrow->second) arrow->second->SetLarge(large);
}

void UltimateYoButton::ChangeStatus(JoyStickStatus status) {
  if (status == preStatus) return;
  SetArrowLarge(status, true);
  // preStatus changes before the report, so a listener that asks GetButtonStatus gets the new
  // direction. From left to up, the up arrow grows, the left one shrinks, and 8 is reported.
  SetArrowLarge(std::exchange(preStatus, status), false);
  dealInputFunc(static_cast<int>(status));
}
