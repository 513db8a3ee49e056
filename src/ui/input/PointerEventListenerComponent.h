/*
 * Forwards pointer events to one callback each, and the frame update to onUpdate, without
 * filtering or remembering anything.
 */
#pragma once

#include "velto/core/Callback.h"
#include "velto/ui/PointerHandlers.h"

// Relays pointer events, and every frame, to scripts.
class PointerEventListenerComponent : public velto::ScriptBehaviour,
                                      public velto::ui::PressHandler,
                                      public velto::ui::HoverHandler,
                                      public velto::ui::ClickHandler {
 public:
  using Event = velto::ui::PointerEventData;

  static void Describe(velto::Class<PointerEventListenerComponent>& c);

  void OnPointerEnter(Event& event) override { onPointerEnter(event); }
  void OnPointerExit(Event& event) override { onPointerExit(event); }
  void OnPointerDown(Event& event) override { onPointerDown(event); }
  void OnPointerUp(Event& event) override { onPointerUp(event); }
  void OnPointerClick(Event& event) override { onPointerClick(event); }
  // Runs on every frame, whether or not a pointer is near, so the cost of onUpdate is paid for
  // each listener.
  void OnEveryFrame() override { onUpdate(); }

  // Each callback holds one target, so a second assignment replaces the first.
  velto::Callback<void(Event&)> onPointerEnter;
  velto::Callback<void(Event&)> onPointerExit;
  velto::Callback<void(Event&)> onPointerDown;
  velto::Callback<void(Event&)> onPointerUp;
  velto::Callback<void(Event&)> onPointerClick;
  velto::Callback<void()> onUpdate;
};

// Adds nothing to its base; it gives the same behaviour a second class name.
class PointerEventListener : public PointerEventListenerComponent {};
