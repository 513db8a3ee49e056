#pragma once

#include "velto/ui/RectTransform.h"
#include "velto/ui/Text.h"

// Keeps its rectangle as tall as the UI text beside it, logging each new height.
class TextHeightFit : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<TextHeightFit>& c) { c.Base<ScriptBehaviour>(); }

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Handle<velto::ui::Text> element;
  velto::Handle<velto::RectTransform> rect;
};
