#pragma once

#include <string>
#include <string_view>

// The current language, and the texts of the boot flow in it.
class Region {
 public:
  enum class Language { Chinese, English, Max };

  // Takes the language from the preference "LocalLanguage", and loads the table "Localization".
  // This and GetTextLocalization are defined beside that table, in src/ui/localization/.
  static void Init();

  // English for exactly "en", otherwise Chinese.
  static Language GetRegion(std::string_view code);
  static std::string GetRegionName(Language language);

  static Language GetLocals() { return locals; }
  static std::string GetLocalName() { return GetRegionName(locals); }

  // Empty before Init, and for a key that the table lacks.
  static std::string GetTextLocalization(std::string_view key);

 private:
  static inline Language locals = Language::Chinese;
};
