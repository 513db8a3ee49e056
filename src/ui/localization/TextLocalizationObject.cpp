/*
 * Keeps the boot texts in one language at a time. Region::Init sets the region, loads the table
 * and has it flatten its entries into a map from key to text, which Region::GetTextLocalization
 * then reads. A lookup before Init, or after a load that gave nothing, finds no table and returns
 * an empty text.
 */
#include "ui/localization/TextLocalizationObject.h"

#include "scripting/core/GLog.h"
#include "scripting/core/GamePrefs.h"
#include "scripting/core/Region.h"
#include "velto/assets/Resources.h"

using namespace velto;

namespace {

constexpr std::string_view kDefaultLanguage = "cn";

// The boot flow's texts, which Region hands out.
Ref<TextLocalizationObject> table;

}  // namespace

void TextLocalizationObject::LocalEntry::Describe(Class<LocalEntry>& c) {
  c.Field("key", &LocalEntry::key, Stored).Field("text", &LocalEntry::text, Stored);
}

void TextLocalizationObject::Describe(Class<TextLocalizationObject>& c) {
  c.Base<DataAsset>().Field("entries", &TextLocalizationObject::entrys_, Stored);
}

void TextLocalizationObject::SetLocals() {
  GLog::Info("TextLocalization.SetLocals local{{0}} lang({1})", Region::GetLocalName(),
             Region::GetLocals());
  const auto language = static_cast<std::size_t>(Region::GetLocals());
  texts_.clear();
  for (const LocalEntry& entry : entrys_) {
    // An entry without a text for the language is still filed, as an empty text: with two texts,
    // language 2 gives "".
    if (!texts_.emplace(entry.key, language < entry.text.size() ? entry.text[language] : "")
             .second) {
      GLog::LogError("TextLocalization.SetLocals repeated key: {0}", entry.key);
    }
  }
}

std::string TextLocalizationObject::GetText(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? "" : found->second;
}

// Region is shared by everything, but its texts are this table's, so the two members that reach
// the table are defined here.
void Region::Init() {
  locals = GetRegion(GamePrefs::GetString("LocalLanguage", kDefaultLanguage));
  table = Resources::Load<TextLocalizationObject>("Localization");
  // The region is set first, because SetLocals picks each text by it.
  if (table) table->SetLocals();
}

std::string Region::GetTextLocalization(std::string_view key) {
  return table ? table->GetText(key) : "";
}
