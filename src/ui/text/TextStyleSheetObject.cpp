/*
 * Holds the text styles in their stored order and finds them by position, or by name through an
 * index into the same vector. Setting the list through the described property rebuilds that index.
 * The pointers that both lookups give lead into the vector, so they hold only until the list is
 * set again.
 */
#include "ui/text/TextStyleSheetObject.h"

#include "scripting/core/GLog.h"

using namespace velto;

void TextStyleSheetObject::StyleData::Describe(Class<StyleData>& c) {
  c.Field("name", &StyleData::name, Stored)
      .Field("fontFamily", &StyleData::fontFamily, Stored)
      .Field("color", &StyleData::color, Stored)
      .Field("fontSize", &StyleData::fontSize, Stored)
      .Field("fontStyle", &StyleData::fontStyle, Stored)
      .Field("outline", &StyleData::outline, Stored)
      .Field("outlineDistance", &StyleData::outlineDistance, Stored)
      .Field("outlineColor", &StyleData::outlineColor, Stored)
      .Field("shadow", &StyleData::shadow, Stored)
      .Field("shadowDistance", &StyleData::shadowDistance, Stored)
      .Field("shadowColor", &StyleData::shadowColor, Stored)
      .Field("shadowUseGraphicAlpha", &StyleData::shadowUseGraphicAlpha, Stored)
      .Field("gradient", &StyleData::gradient, Stored)
      .Field("gradientTopColor", &StyleData::gradientTopColor, Stored)
      .Field("gradientBottomColor", &StyleData::gradientBottomColor, Stored);
}

void TextStyleSheetObject::Describe(Class<TextStyleSheetObject>& c) {
  c.Base<DataAsset>().Property(
      "styleSheet", [](const TextStyleSheetObject& sheet) { return sheet.styleSheet_; },
      &TextStyleSheetObject::SetStyles, Stored);
}

void TextStyleSheetObject::SetStyles(std::vector<StyleData> styles) {
  styleSheet_ = std::move(styles);
  positions_.clear();
  for (std::size_t i = 0; i < styleSheet_.size(); ++i) {
    const std::string& name = styleSheet_[i].name;
    // emplace keeps an entry that is already there, so a repeated name is logged and still leads
    // to its first style. A style without a name can be reached by position alone.
    if (!name.empty() && !positions_.emplace(name, i).second) {
      GLog::LogError("TextStyleSheet repeated name: {0}", name);
    }
  }
}

const TextStyleSheetObject::StyleData* TextStyleSheetObject::Get(const std::string& name) const {
  const auto found = positions_.find(name);
  return found == positions_.end() ? nullptr : &styleSheet_[found->second];
}

const TextStyleSheetObject::StyleData* TextStyleSheetObject::GetBySort(int sort) const {
  Require(sort >= 1, "The style position {0} is out of range", sort);
  // Sort 1 is index 0. With three styles, sort 4 becomes index 3, which is past the end and gives
  // null.
  const auto index = static_cast<std::size_t>(sort - 1);
  return index < styleSheet_.size() ? &styleSheet_[index] : nullptr;
}
