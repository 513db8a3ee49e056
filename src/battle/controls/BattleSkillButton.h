#pragma once

#include "velto/core/Callback.h"
#include "velto/scene/Component.h"
#include "velto/ui/PointerHandlers.h"

// A button that fires as the pointer goes down, without waiting for a click.
class BattleSkillButton : public velto::ScriptBehaviour, public velto::ui::PressHandler {
 public:
  static void Describe(velto::Class<BattleSkillButton>& c);

  void OnPointerDown(velto::ui::PointerEventData& event) override { onPointerDown(&event); }

  velto::Callback<void(velto::ui::PointerEventData*)> onPointerDown;
};
