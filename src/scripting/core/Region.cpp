#include "scripting/core/Region.h"

#include "scripting/core/GamePrefs.h"
#include "ui/localization/TextLocalizationObject.h"
#include "velto/assets/Resources.h"

using namespace velto;

namespace {

constexpr std::string_view kDefaultLanguage = "cn";

Ref<TextLocalizationObject> table;

}  // namespace

void Region::Init() {
  locals = GetRegion(GamePrefs::GetString("LocalLanguage", kDefaultLanguage));
  table = Resources::Load<TextLocalizationObject>("Localization");
  if (table) table->SetLocals();
}

Region::Language Region::GetRegion(std::string_view code) {
  return code == "en" ? Language::English : Language::Chinese;
}

std::string Region::GetRegionName(Language language) {
  if (language == Language::Chinese) return "cn";
  return language == Language::English ? "en" : "";
}

std::string Region::GetTextLocalization(std::string_view key) {
  return table ? table->GetText(key) : "";
}
