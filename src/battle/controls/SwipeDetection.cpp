/*
 * Recognizes quick swipes and reports them to the player's script and the two buttons. Each
 * physics step feeds the touches into a short history per finger and compares the current position
 * with one from about a tenth of a second ago. If the way is long enough and did not begin on
 * something a button ignores, the swipe is sent, and that finger is done until it touches down
 * again.
 */
#include "battle/controls/SwipeDetection.h"

#include <cmath>

#include "battle/controls/PlayerInputEvent.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// Scaled by both factors below: at 264 dpi and a speed factor of 1 a swipe needs more than 40
// pixels.
constexpr float kBaseDistance = 20;  // pixels at the reference density
constexpr float kReferenceDpi = 132;
constexpr float kLeastDensityFactor = 0.75f;
constexpr float kMostDensityFactor = 8;
constexpr float kWindowSeconds = 0.1f;
constexpr float kSidewaysCosine = 0.49999955f;  // of just over 60 degrees

// Sent to the script as the event's intParameter.
enum SwipeDirection { kVertical = 0, kLeftward = 3, kRightward = 4 };

// Shared by all detectors.
float densityFactor = 1;
float speedFactor = 1;

SwipeDirection GetSwipeDirection(Vector2 start, Vector2 end) {
  const float cosine = Normalized(end - start).x;
  if (cosine > kSidewaysCosine) return kRightward;
  return cosine < -kSidewaysCosine ? kLeftward : kVertical;
}

template <class Button>
Button* FindButton(std::string_view path) {
  const SceneObject* object = SceneObject::Find(path);
  return object ? object->GetComponent<Button>() : nullptr;
}

}  // namespace

void SwipeDetection::Describe(Class<SwipeDetection>& c) { c.Base<ScriptBehaviour>(); }

void SwipeDetection::SetSwipeSpeed(float speed) {
  // A higher speed asks for a shorter way: 0 gives a factor of 2, 0.5 gives 1, and 1 gives 0.5.
  speedFactor = 0.5f * std::exp2(2 * (1 - Clamp01(speed)));
}

void SwipeDetection::OnCreated() {
  const float dpi = Screen::GetDpi();
  // An unknown density leaves the factor as it was.
  if (dpi <= 0) return Log::Info("Swipe Detection: Dpi is 0!");
  densityFactor = Clamp(dpi / kReferenceDpi, kLeastDensityFactor, kMostDensityFactor);
}

// Without the UI camera an error is logged, and swipes count wherever they begin.
void SwipeDetection::OnFirstFrame() {
  FindMissingButtons();
  plane = TouchPlane::Find();
}

// Run again before a swipe is judged, so buttons that appear after the first frame are still
// found.
void SwipeDetection::FindMissingButtons() {
  if (!theAttackButton)
    theAttackButton =
        FindButton<UltimateAttackButton>("UI/Canvas/screen/BattleWindow/AttackButton");
  if (!theBlockButton)
    theBlockButton = FindButton<UltimateBlockButton>("UI/Canvas/screen/BattleWindow/BlockButton");
}

void SwipeDetection::OnPhysicsStep() {
  for (const Touch& touch : Input::GetTouches()) {
    // Tested for every touch, because the script that a swipe calls may disable or destroy this
    // component in mid-loop.
    if (touch.fingerId >= kMaxNumTouches || !IsActiveAndEnabled() || IsDoomed()) return;
    Track(touch);
  }
}

void SwipeDetection::Track(const Touch& touch) {
  FingerPositions& finger = _fingerPositions.at(touch.fingerId);
  // Finger ids are reused, so a new touch must not inherit the old history or the swiped mark.
  if (touch.phase == TouchPhase::Began) finger = {};
  if (finger._swiped) return;

  const Vector2 start = finger.GetStartPosition();
  // With no history the start would read as (0, 0), and a touch far from that corner would pass
  // for a swipe.
  if (finger._queue.Count() > 0 && DetectSwipe(start, touch.position)) {
    // Marked before OnSwipe, which runs script code.
    finger._swiped = true;
    finger._queue.Reset();
    OnSwipe(GetSwipeDirection(start, touch.position));
  } else if (touch.IsOver()) {
    finger._queue.Reset();
  } else {
    // Enqueue refuses an item when full, so the oldest makes room.
    if (finger._queue.IsFull()) finger._queue.Dequeue();
    finger._queue.Enqueue({touch.position, Time::GetTime()});
  }
}

// The oldest position within the window, or else the newest.
Vector2 SwipeDetection::FingerPositions::GetStartPosition() const {
  if (_queue.Count() == 0) return {};
  // Walks from the oldest entry to newer ones: at time 1.00, entries of 0.85, 0.92 and 0.98 give
  // 0.92, since 0.85 + 0.1 has passed.
  int age = _queue.Count() - 1;
  while (age > 0 && _queue[age]._time + kWindowSeconds < Time::GetTime()) --age;
  return _queue[age]._position;
}

bool SwipeDetection::DetectSwipe(Vector2 start, Vector2 current) {
  // The cheap test comes first, so buttons are searched for only when the way is long enough.
  if (Distance(start, current) <= kBaseDistance * densityFactor * speedFactor) return false;
  FindMissingButtons();
  if (!plane) return true;
  // Where the swipe began decides, not where the finger is now. A refused one is not marked, so
  // the finger is judged again at the next step.
  const Vector3 point = plane.ToWorld(start);
  return !(theAttackButton && theAttackButton->IsIgnored(point)) &&
         !(theBlockButton && theBlockButton->IsIgnored(point));
}

void SwipeDetection::OnSwipe(int swipeDirectionNum) {
  if (theAttackButton) theAttackButton->_detectedSwipe = true;
  if (theBlockButton) theBlockButton->_detectedSwipe = true;
  PlayerInputEvent::Send(&GetSceneObject(), swipeDirectionNum, "swipe", 0, true);
  // Tested again, since the script just called may have removed the button.
  if (!theAttackButton) return;
  // Set before Cancel, and only for a swipe to the right.
  if (swipeDirectionNum == kRightward) theAttackButton->_canHeavyAttack = true;
  theAttackButton->Cancel();
}
