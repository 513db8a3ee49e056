#pragma once

#include <string>
#include <vector>

#include "velto/scene/Component.h"

namespace velto::ui {
class Image;
class Text;
}  // namespace velto::ui

// On its first frame, asks the scripts what the text or image beside it shows for a key.
class UILocalizeComponent : public velto::ScriptBehaviour {
 public:
  struct FontOverride {
    static void Describe(velto::Class<FontOverride>& c);

    int size = 0;  // 0 or less overrides nothing
  };

  static void Describe(velto::Class<UILocalizeComponent>& c);

  // Forgets the scripts' two functions, which are kept once found.
  static void Reinit();

  void OnFirstFrame() override;

  std::string key;
  std::vector<FontOverride> fontOverride;  // by Region::Language

 private:
  void LocalizeText(velto::ui::Text& text);
  void OverrideFontSize(velto::ui::Text& text);
  void LocalizeImage(velto::ui::Image& image);
};

class UILocalize : public UILocalizeComponent {};
