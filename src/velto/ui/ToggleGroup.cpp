/*
 * Holds the list that toggles enter and leave by themselves, and switches off all but one of them
 * in two passes: first the states, then the announcements.
 */
#include "velto/ui/ToggleGroup.h"

namespace velto::ui {

void ToggleGroup::Describe(Class<ToggleGroup>& c) {
  c.Base<UIBehaviour>()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Property("activeToggle", &ToggleGroup::GetActiveToggle)
      .Method("SwitchAllOff", &ToggleGroup::SwitchAllOff);
}

Toggle* ToggleGroup::GetActiveToggle() const {
  for (const Handle<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

// All are off before the first listener runs.
void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  // Listeners may enable, disable or destroy toggles, so the second pass walks this copy and tests
  // each handle again.
  std::vector<Handle<Toggle>> changed;
  for (const Handle<Toggle>& toggle : toggles_) {
    if (toggle && toggle != kept && std::exchange(toggle->on_, false)) changed.push_back(toggle);
  }
  for (const Handle<Toggle>& toggle : changed) {
    if (toggle && !toggle->on_) toggle->Announce(notify);
  }
}

}  // namespace velto::ui
