/*
 * Feeds the text, font and format into a TextLayout for two separate purposes. PopulateMesh lays
 * the text out as shown, with best fit and truncation, and emits its quads; the preferred sizes
 * are measured at the plain font size and cached. PopulateMesh also records the page and scale
 * that IsGeometryOutdated later checks.
 */
#include "velto/ui/Text.h"

#include "velto/graphics/Texture2D.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/TextLayout.h"

namespace velto::ui {

// The font getter returns font_ itself rather than GetFont(), so an unset font reads as nil and
// not as the default font.
void Text::Describe(Class<Text>& c) {
  constexpr Access kBoth = Stored | Script;
  c.Base<MaskableGraphic>()
      .Property("text", &Text::GetText, &Text::SetText, kBoth)
      .Property(
          "font", [](Text& self) { return self.font_.Get(); }, &Text::SetFont, kBoth)
      .Doc("Nil stands for the default font.")
      .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize, kBoth)
      .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, kBoth)
      .Property("alignment", &Text::GetAlignment, &Text::SetAlignment, kBoth)
      .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing, kBoth)
      .Property("readsTags", &Text::ReadsTags, &Text::SetReadsTags, kBoth)
      .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow,
                kBoth)
      .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow, kBoth)
      .Property("bestFit", &Text::IsBestFit, &Text::SetBestFit, kBoth)
      .Property("bestFitMinSize", &Text::GetBestFitMinSize, &Text::SetBestFitMinSize, kBoth)
      .Property("bestFitMaxSize", &Text::GetBestFitMaxSize, &Text::SetBestFitMaxSize, kBoth)
      .Property("shownFontSize", &Text::GetShownFontSize)
      .Property("preferredWidth", &Text::GetPreferredWidth)
      .Property("preferredHeight", &Text::GetPreferredHeight);
}

void Text::SetText(std::string text) { Change(text_, std::move(text)); }

Font& Text::GetFont() const { return font_ ? *font_ : Font::GetDefault(); }

void Text::SetFont(Font* font) { Change(font_, Ref(font)); }

// With best fit, each call lays out the whole text again.
int Text::GetShownFontSize() const { return bestFit_ ? LayOut().GetFontSize() : format_.fontSize; }

float Text::GetPreferredWidth() const { return Measure(TextLayout::kUnlimited, measuredWidth_).x; }

float Text::GetPreferredHeight() const { return Measure(GetWrapWidth(), measuredHeight_).y; }

Texture* Text::GetTexture() const { return glyphPage_.Get(); }

void Text::PopulateMesh(VertexBuffer& buffer) {
  pixelsPerUnit_ = GetPixelsPerUnit();
  glyphPage_ = &LayOut().Emit(GetRectTransform().GetRect(), pixelsPerUnit_, buffer);
}

bool Text::IsGeometryOutdated() const {
  return !glyphPage_ || pixelsPerUnit_ != GetPixelsPerUnit();
}

// The colour changes no size.
Vector2 Text::Measure(float wrapWidth, Measured& last) const {
  const auto sameFormat = [](const TextFormat& a, const TextFormat& b) {
    return a.fontSize == b.fontSize && a.style == b.style && a.anchor == b.anchor &&
           a.lineSpacing == b.lineSpacing && a.readsTags == b.readsTags;
  };
  Font& font = GetFont();
  // The text is compared last, as it can be long. Width and height pass separate caches, so asking
  // for both in turn does not make either measure again.
  if (last.wrapWidth == wrapWidth && last.font.Get() == &font && sameFormat(last.format, format_) &&
      last.text == text_)
    return last.size;
  TextLayout layout(text_, font, format_);
  layout.Arrange(format_.fontSize, wrapWidth);
  last = {text_, &font, format_, wrapWidth, layout.GetSize()};
  return last.size;
}

TextLayout Text::LayOut() const {
  TextFormat format = format_;
  // format_ does not carry the graphic's colour. The layout needs it both for untagged letters and
  // for the alpha that fades tagged ones.
  format.color = GetColor();
  TextLayout layout(text_, GetFont(), format);
  const Vector2 box = GetRectTransform().GetRect().GetSize();
  if (bestFit_) {
    layout.ArrangeToFit(bestFitMinSize_, bestFitMaxSize_, GetWrapWidth(), box);
  } else {
    layout.Arrange(format.fontSize, GetWrapWidth());
  }
  // Even best fit can overflow when its smallest size is too large, so truncation follows both
  // ways of arranging.
  if (verticalOverflow_ == VerticalOverflow::Truncate) layout.Truncate(box.y);
  // The lines hold spans into the layout's vector of letters. Moving the layout keeps them valid,
  // because the vector's storage moves along; a copy would leave them pointing into the old one.
  return layout;
}

float Text::GetWrapWidth() const {
  const bool wraps = horizontalOverflow_ == HorizontalOverflow::Wrap;
  return wraps ? GetRectTransform().GetRect().width : TextLayout::kUnlimited;
}

float Text::GetPixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->GetPixelsPerUnit() : 1;
}

}  // namespace velto::ui
