#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velto/assets/Asset.h"

// The texts that are shown before the scripts run, by key and in every language.
class TextLocalizationObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<TextLocalizationObject>& c);

  struct LocalEntry {
    static void Describe(velto::Class<LocalEntry>& c);

    std::string key;
    std::vector<std::string> text;  // by Region::Language
  };

  // Switches to the region's language. Of two entries with one key the first counts.
  void SetLocals();
  // Empty for a key that the table lacks.
  std::string GetText(std::string_view key) const;

 private:
  std::vector<LocalEntry> entrys_;
  std::map<std::string, std::string, std::less<>> texts_;
};

class TextLocalization : public TextLocalizationObject {};
