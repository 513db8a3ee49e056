/*
 * Lets scripts set the handler, and call it as a real press does.
 */
#include "battle/controls/BattleSkillButton.h"

using namespace velto;

void BattleSkillButton::Describe(Class<BattleSkillButton>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("A button that fires as the pointer goes down.")
      .Field("onPointerDown", &BattleSkillButton::onPointerDown, Script)
      .Method("OnPointerDown(event)", [](BattleSkillButton& self, ui::PointerEventData* event) {
        // Calls the handler directly, since the C++ OnPointerDown takes a reference and scripts
        // pass a pointer.
        self.onPointerDown(event);
      });
}
