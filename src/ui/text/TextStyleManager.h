#pragma once

#include "ui/text/TextStyleSheetObject.h"

// Holds the game's style sheet. Until a load has completed, every lookup gives null.
class TextStyleManager {
 public:
  using StyleData = TextStyleSheetObject::StyleData;

  static TextStyleManager& Instance();

  void Load();
  const StyleData* Get(const std::string& name) const {
    return styleSheet_ ? styleSheet_->Get(name) : nullptr;
  }
  const StyleData* GetBySort(int sort) const {
    return styleSheet_ ? styleSheet_->GetBySort(sort) : nullptr;
  }

 private:
  TextStyleManager() = default;

  velto::Ref<TextStyleSheetObject> styleSheet_;
};
