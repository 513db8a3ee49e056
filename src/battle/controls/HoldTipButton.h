#pragma once

#include "velto/core/Callback.h"
#include "velto/scene/Component.h"
#include "velto/ui/PointerHandlers.h"

// Tells a handler true at a press and about every tenth of a second while it lasts, then false.
class HoldTipButton : public velto::ScriptBehaviour,
                      public velto::ui::PressHandler,
                      public velto::ui::HoverHandler {
 public:
  using VoidDelegate = velto::Callback<void(bool)>;

  static void Describe(velto::Class<HoldTipButton>& c);

  void OnPointerDown(velto::ui::PointerEventData&) override { Press(); }
  void OnPointerUp(velto::ui::PointerEventData&) override { Release(); }
  void OnPointerExit(velto::ui::PointerEventData&) override { Leave(); }
  void OnLateFrame() override;

  VoidDelegate onHoldHandler;
  VoidDelegate onPointerExit;

 private:
  void Press();
  void Release();
  void Leave();

  bool isHold_ = false;
  float time_ = 0;  // since the handler was last told
};
