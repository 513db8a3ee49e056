/*
 * On its first frame a tab adds a style component to its child label, then Apply picks a style
 * name from the tab's type and the button's state and has that component apply it. Widgets of
 * other types do nothing. The button is not watched, so Apply has to be called again when its
 * state changes.
 */
#include "ui/text/WidgetComponent.h"

#include "ui/text/TextStyleComponent.h"
#include "velto/ui/Button.h"
#include "velto/ui/Text.h"

using namespace velto;

namespace {

ui::Text* LabelOf(const Component& widget) {
  const Transform* child = widget.GetTransform().Find("Text");
  return child ? child->GetSceneObject().GetComponent<ui::Text>() : nullptr;
}

}  // namespace

void WidgetComponent::Describe(Class<WidgetComponent>& c) {
  using Self = WidgetComponent;
  c.Base<ScriptBehaviour>()
      .Doc("Gives a tab button's child \"Text\" the text style of its state.")
      .Method("Apply", &Self::Apply)
      .Doc("Applies the style again, for the button's state now.")
      .Property(
          "Type", [](const Self& self) { return static_cast<int>(self.Type); },
          [](Self& self, int type) { self.Type = static_cast<WidgetType>(type); }, Stored | Script)
      .Doc("None 0, Tab1 10, Tab2 11, Button1 20, Button2 21, Button3 22.");
}

// Beside a style of its own, the label gets a second one.
void WidgetComponent::OnFirstFrame() {
  if (!IsTab()) return;
  if (ui::Text* label = LabelOf(*this)) label->GetSceneObject().AddComponent<TextStyleComponent>();
  Apply();
}

void WidgetComponent::Apply() {
  if (!IsTab()) return;
  const auto* button = GetComponent<ui::Button>();
  const Transform* child = GetTransform().Find("Text");
  auto* style = child ? child->GetSceneObject().GetComponent<TextStyleComponent>() : nullptr;
  // A script may call Apply before the first frame has added the style component. Without one
  // nothing happens.
  if (!button || !style) return;
  const bool isSelected = !button->IsInteractable();
  // A Tab1 whose button is not interactable gets "tab1_on"; a Tab2 that can be pressed gets
  // "tab2_off".
  const char* name = Type == WidgetType::Tab1 ? (isSelected ? "tab1_on" : "tab1_off")
                                              : (isSelected ? "tab2_on" : "tab2_off");
  style->style = name;
  style->Apply();
}
