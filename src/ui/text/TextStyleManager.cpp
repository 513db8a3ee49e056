/*
 * Keeps one instance that is never destroyed, into which an asynchronous load stores the style
 * sheet when its callback runs.
 */
#include "ui/text/TextStyleManager.h"

#include "resources/XRes.h"

TextStyleManager& TextStyleManager::Instance() {
  static TextStyleManager& instance = *new TextStyleManager;
  return instance;
}

void TextStyleManager::Load() {
  XRes::LoadAsync<TextStyleSheetObject>(
      "data/text_style", [this](velto::Ref<TextStyleSheetObject> sheet) { styleSheet_ = sheet; });
}
