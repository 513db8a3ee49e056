#include "ui/localization/TextLocalizationObject.h"

#include "scripting/core/GLog.h"
#include "scripting/core/Region.h"

using namespace velto;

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
