/*
 * Passes a click on to the listeners while the button accepts input.
 */
#include "velto/ui/Button.h"

namespace velto::ui {

void Button::Describe(Class<Button>& c) {
  c.Base<Selectable>().Property("onClick", &Button::GetClickEvent);
}

void Button::OnPointerClick(PointerEventData&) {
  if (AcceptsInput()) clickEvent_->Invoke();
}

}  // namespace velto::ui
