#pragma once

#include "velto/ui/Text.h"

// Counts a number through a range in the UI text beside it, a step every tenth of a second.
class UINumCounter : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UINumCounter>& c);

  void OnCreated() override;
  void OnEveryFrame() override;

  float fContent = 0;
  float fStep = 1;
  int nDecimal = 0;
  bool bAdd = true;
  velto::Vector2 vecRange{0, 100};
  float time = 0;
  velto::Handle<velto::ui::Text> mContent;
};
