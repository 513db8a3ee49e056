/*
 * Passes each press and drag event straight on to the callback of the matching name, keeping no
 * state of its own about the gesture.
 */
#pragma once

#include "velto/core/Callback.h"
#include "velto/lua/Value.h"
#include "velto/ui/PointerHandlers.h"

// Relays presses and drags to scripts.
class DragableObject : public velto::ScriptBehaviour,
                       public velto::ui::PressHandler,
                       public velto::ui::DragHandler {
 public:
  using Event = velto::ui::PointerEventData;

  static void Describe(velto::Class<DragableObject>& c);

  // The event goes on by reference, so a callback works on the same object that the handler was
  // given.
  void OnPotentialDrag(Event& event) override { onInitializePotentialDrag(event); }
  void OnBeginDrag(Event& event) override { onBeginDrag(event); }
  void OnDrag(Event& event) override { onDrag(event); }
  void OnEndDrag(Event& event) override { onEndDrag(event); }
  void OnPointerDown(Event& event) override { onPointerDown(event); }
  void OnPointerUp(Event& event) override { onPointerUp(event); }

  // Each callback is a single slot: assigning another one replaces the one before.
  velto::Callback<void(Event&)> onInitializePotentialDrag;
  velto::Callback<void(Event&)> onBeginDrag;
  velto::Callback<void(Event&)> onDrag;
  velto::Callback<void(Event&)> onEndDrag;
  velto::Callback<void(Event&)> onPointerDown;
  velto::Callback<void(Event&)> onPointerUp;
  velto::lua::Value plugin;  // whatever a script attaches
};
