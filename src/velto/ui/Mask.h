#pragma once

#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

// Shows the graphics below it only where the graphic beside it is not transparent.
class Mask final : public UIBehaviour {
 public:
  static void Describe(Class<Mask>& c);

  bool ShowsGraphic() const { return showGraphic_; }
  void SetShowGraphic(bool show);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool showGraphic_ = true;
};

}  // namespace velto::ui
