#pragma once

#include "velto/ui/Text.h"

// Underlines the link text of its child "Text" with a row of underscores on a child "Underline",
// which it makes from a copy of the link. One that has an "Underline" already is left alone.
class LinkButtonComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<LinkButtonComponent>& c) { c.Base<ScriptBehaviour>(); }

  void OnCreated() override;
  void OnLateFrame() override;

  velto::Handle<velto::ui::Text> linkText;
  velto::Handle<velto::ui::Text> underline;
  float perlineWidth = 0;  // of one "_"
  float lastTextWidth = -1;
};

class LinkButton : public LinkButtonComponent {};
