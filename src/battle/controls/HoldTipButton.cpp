/*
 * Repeats a handler call while a pointer holds the button. Press and release set the state and
 * tell the handler at once, and the late frame adds up time and sends the repeats.
 */
#include "battle/controls/HoldTipButton.h"

#include "velto/scene/Time.h"

using namespace velto;
using ui::PointerEventData;

namespace {

constexpr float kRepeatSeconds = 0.1f;

}  // namespace

void HoldTipButton::Describe(Class<HoldTipButton>& c) {
  using Self = HoldTipButton;
  c.Base<ScriptBehaviour>()
      .Doc("A button that repeats while it is held.")
      .Field("onHoldHandler", &Self::onHoldHandler, Script)
      .Doc("Gets true at the press and at each repeat, false at a release or an exit.")
      .Field("onPointerExit", &Self::onPointerExit, Script)
      .Doc("Gets false at an exit, after the hold handler.")
      .Method("OnPointerDown(event)", [](Self& self, PointerEventData*) { self.Press(); })
      .Method("OnPointerUp(event)", [](Self& self, PointerEventData*) { self.Release(); })
      .Method("OnPointerExit(event)", [](Self& self, PointerEventData*) { self.Leave(); });
}

void HoldTipButton::Press() {
  isHold_ = true;
  onHoldHandler(true);
}

void HoldTipButton::Release() {
  isHold_ = false;
  // Press does not reset the time, so this gives the next hold a full interval.
  time_ = 0;
  onHoldHandler(false);
}

// Reports false even if nothing was held. The hold handler may destroy the button, hence the test
// before the second call.
void HoldTipButton::Leave() {
  Release();
  if (IsAlive()) onPointerExit(false);
}

void HoldTipButton::OnLateFrame() {
  if (!isHold_) return;
  time_ += Time::GetDeltaTime();
  if (time_ <= kRepeatSeconds) return;
  // The excess is dropped: frames of 0.04 seconds repeat every 0.12, not every 0.1.
  time_ = 0;
  onHoldHandler(true);
}
