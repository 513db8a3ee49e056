#pragma once

#include "velto/scene/Component.h"

// Scripts see it as a number.
enum class WidgetType { None = 0, Tab1 = 10, Tab2 = 11, Button1 = 20, Button2 = 21, Button3 = 22 };

// Gives a tab button's child "Text" the text style of its state: the selected tab is the one that
// cannot be pressed.
class WidgetComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<WidgetComponent>& c);

  // Applies the style again, for the button's state now.
  void Apply();

  void OnFirstFrame() override;

  WidgetType Type = WidgetType::None;

 private:
  bool IsTab() const { return Type == WidgetType::Tab1 || Type == WidgetType::Tab2; }
};

class Widget : public WidgetComponent {};
