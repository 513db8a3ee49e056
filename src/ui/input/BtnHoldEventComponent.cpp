/*
 * Turns pointer presses, releases and exits into the callbacks registered through AddEvent. Press,
 * Release and Leave react to the pointer at once, while holds and cancleHold are raised from the
 * physics step, which looks at isDown_. Press resets the flags that limit those two to one call
 * for each press.
 */
#include "ui/input/BtnHoldEventComponent.h"

#include "velto/scene/Time.h"

using namespace velto;
using ui::PointerEventData;

namespace {

constexpr double kDoubleTapSeconds = 0.5;

}  // namespace

void BtnHoldEventComponent::Describe(Class<BtnHoldEventComponent>& c) {
  using Self = BtnHoldEventComponent;
  // The pointer handlers ignore their event. OnPointerClick is empty because Release decides what
  // counts as a click.
  c.Base<ScriptBehaviour>()
      .Doc("Tells taps, double taps and holds of a UI element apart.")
      .Method("AddEvent(type, delay, callback, isCallOneTime)", &Self::AddEvent)
      .Doc("`delay` is the time to a hold, or the longest press that is a click.")
      .Method("OnPointerDown(event)", [](Self& self, PointerEventData*) { self.Press(); })
      .Method("OnPointerUp(event)", [](Self& self, PointerEventData*) { self.Release(); })
      .Method("OnPointerExit(event)", [](Self& self, PointerEventData*) { self.Leave(); })
      .Method("OnPointerClick(event)", [](Self&, PointerEventData*) {});
}

void BtnHoldEventComponent::AddEvent(BtnEventType type, float delay, Callback<void()> callback,
                                     bool isCallOneTime) {
  // One callback for each kind. `delay` is used just for click and hold, and `isCallOneTime` just
  // for hold and cancleHold.
  Require(!Has(type), "Duplicate key: the event {0} already has a callback", NameOf(type));
  eventCallback_.emplace(type, callback);
  if (type == BtnEventType::click) clickSpan_ = delay;
  if (type == BtnEventType::cancleHold) oneTimeCancleHold_ = isCallOneTime;
  if (type == BtnEventType::hold) {
    oneTimeOnHold_ = isCallOneTime;
    delay_ = delay;
  }
}

void BtnHoldEventComponent::Raise(BtnEventType type) {
  if (IsAlive() && Has(type)) eventCallback_.at(type)();
}

void BtnHoldEventComponent::OnPointerDown(PointerEventData&) { Press(); }
void BtnHoldEventComponent::OnPointerUp(PointerEventData&) { Release(); }
void BtnHoldEventComponent::OnPointerExit(PointerEventData&) { Leave(); }

void BtnHoldEventComponent::Press() {
  isDown_ = true;
  isCallHold_ = false;
  isCallCancleHold_ = false;
  lastIsDownTime_ = Time::GetPreciseTime();
  pressElapse_ = 0;
  const double now = Time::GetPlayedRealtime();
  // With taps at 0, 0.3 and 0.6 seconds, the second is a double tap and resets the time to kNever,
  // so the third is a plain down again. Without a doubleclick callback, each press is a down.
  const bool isDouble = now - lastDownTime_ < kDoubleTapSeconds && Has(BtnEventType::doubleclick);
  lastDownTime_ = isDouble ? kNever : now;
  Raise(isDouble ? BtnEventType::doubleclick : BtnEventType::down);
}

void BtnHoldEventComponent::Release() {
  isDown_ = false;
  Raise(BtnEventType::up);
  // After a hold, cancleHoldEx takes the place of the click, and setting isCallCancleHold_ keeps
  // the next physics step from raising cancleHold as well.
  if (Has(BtnEventType::cancleHoldEx) && isInHoldStatus_) {
    isInHoldStatus_ = false;
    isCallCancleHold_ = true;
    Raise(BtnEventType::cancleHoldEx);
  } else if (pressElapse_ <= clickSpan_) {
    Raise(BtnEventType::click);  // also after an exit
  }
}

void BtnHoldEventComponent::Leave() {
  isDown_ = false;
  Raise(BtnEventType::exit);
}

void BtnHoldEventComponent::OnPhysicsStep() { isDown_ ? StepPressed() : StepReleased(); }

void BtnHoldEventComponent::StepPressed() {
  // A hold that is not one-time is raised again on each physics step once the delay has passed.
  if (!isCallHold_ && static_cast<float>(Time::GetPreciseTime() - lastIsDownTime_) >= delay_) {
    if (Has(BtnEventType::hold)) isInHoldStatus_ = true;
    Raise(BtnEventType::hold);
    if (oneTimeOnHold_) isCallHold_ = true;
  }
  // Counted in whole steps: a tap that falls between two steps measures 0 and passes even a click
  // span of 0.
  pressElapse_ += Time::GetDeltaTime();
}

// cancleHold follows a short tap too.
void BtnHoldEventComponent::StepReleased() {
  // The flag starts out true, so nothing is raised before the first press.
  if (isCallCancleHold_) return;
  Raise(BtnEventType::cancleHold);
  if (!oneTimeCancleHold_) return;
  isInHoldStatus_ = false;
  isCallCancleHold_ = true;
}
