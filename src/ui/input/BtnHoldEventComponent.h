#pragma once

#include <map>

#include "velto/core/Callback.h"
#include "velto/core/Enum.h"
#include "velto/ui/PointerHandlers.h"

enum class BtnEventType { down, up, exit, hold, cancleHold, click, cancleHoldEx, doubleclick };
VELTO_ENUM(BtnEventType, down, up, exit, hold, cancleHold, click, cancleHoldEx, doubleclick);

// Tells taps, double taps and holds of a UI element apart, with one callback for each kind.
class BtnHoldEventComponent : public velto::ScriptBehaviour,
                              public velto::ui::PressHandler,
                              public velto::ui::HoverHandler,
                              public velto::ui::ClickHandler {
 public:
  static void Describe(velto::Class<BtnHoldEventComponent>& c);

  // `delay` is the time to a hold, or the longest press that is a click. A kind that has a callback
  // already is an Error.
  void AddEvent(BtnEventType type, float delay, velto::Callback<void()> callback,
                bool isCallOneTime);

  void OnPointerDown(velto::ui::PointerEventData& event) override;
  void OnPointerUp(velto::ui::PointerEventData& event) override;
  void OnPointerExit(velto::ui::PointerEventData& event) override;
  void OnPointerClick(velto::ui::PointerEventData&) override {}
  void OnPhysicsStep() override;

 private:
  static constexpr double kNever = -1e9;

  void Press();
  void Release();
  void Leave();
  void StepPressed();
  void StepReleased();
  bool Has(BtnEventType type) const { return eventCallback_.contains(type); }
  void Raise(BtnEventType type);

  std::map<BtnEventType, velto::Callback<void()>> eventCallback_;
  float delay_ = 0;
  float clickSpan_ = 0;
  float pressElapse_ = 0;
  double lastIsDownTime_ = 0;     // game time
  double lastDownTime_ = kNever;  // real time
  bool isDown_ = false;
  bool isInHoldStatus_ = false;
  bool oneTimeOnHold_ = true;
  bool oneTimeCancleHold_ = true;
  bool isCallHold_ = true;
  bool isCallCancleHold_ = true;
};

class BtnHoldEvent : public BtnHoldEventComponent {};
