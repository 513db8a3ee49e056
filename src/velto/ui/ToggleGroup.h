#pragma once

#include <vector>

#include "velto/ui/Toggle.h"

namespace velto::ui {

// Keeps at most one of the enabled toggles that name it switched on.
class ToggleGroup final : public UIBehaviour {
 public:
  static void Describe(Class<ToggleGroup>& c);

  // The one that is on.
  Toggle* GetActiveToggle() const;
  // Whether or not switching off is allowed.
  void SwitchAllOff() { SwitchOffAllBut(nullptr, true); }

  // Whether the toggle that is on may be switched off, leaving none.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept, bool notify);

  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace velto::ui
