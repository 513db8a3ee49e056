/*
 * A selectable control that holds a list of listeners without arguments and invokes it on a click.
 */
#pragma once

#include "velto/ui/CallbackList.h"
#include "velto/ui/Selectable.h"

namespace velto::ui {

// Calls its listeners when it is clicked.
class Button : public Selectable, public ClickHandler {
 public:
  static void Describe(Class<Button>& c);

  class ClickEvent final : public CallbackListOf<> {
   public:
    static void Describe(Class<ClickEvent>& c) { DescribeList(c); }
  };

  ClickEvent& GetClickEvent() const { return *clickEvent_; }

  void OnPointerClick(PointerEventData& event) override;

 private:
  // Made with the button, so GetClickEvent can dereference it without a null test.
  Ref<ClickEvent> clickEvent_ = Make<ClickEvent>();
};

}  // namespace velto::ui
