#pragma once

#include "velto/core/Callback.h"
#include "velto/lua/Value.h"
#include "velto/ui/PointerHandlers.h"

// Relays drops to scripts.
class DragableContainer : public velto::ScriptBehaviour, public velto::ui::DropHandler {
 public:
  using Event = velto::ui::PointerEventData;

  static void Describe(velto::Class<DragableContainer>& c);

  void OnDrop(Event& event) override { onDrop(event); }
  void OnFirstFrame() override;

  velto::Callback<void(Event&)> onDrop;
  velto::lua::Value plugin;  // whatever a script attaches
  velto::Vector2 size;       // of its box collider; zero takes the rectangle's
};
