/*
 * Gives scripts and text code access to a font face, with the default face filling in for missing
 * characters. Several fonts may share one face, and the default font is made on first use.
 */
#include "velto/ui/Font.h"

#include "velto/core/Text.h"

namespace velto {
namespace {

Ref<Font> defaultFont;

// Script passes characters as strings; only the first code point counts.
char32_t FirstOf(std::string_view text) { return TakeCodePoint(text); }

}  // namespace

void CharacterInfo::Describe(Class<CharacterInfo>& c) {
  c.Field("advance", &CharacterInfo::advance)
      .Field("minX", &CharacterInfo::minX)
      .Field("minY", &CharacterInfo::minY)
      .Field("maxX", &CharacterInfo::maxX)
      .Field("maxY", &CharacterInfo::maxY);
}

void Font::Describe(Class<Font>& c) {
  c.Base<Asset>()
      .StaticProperty("default", &Font::GetDefault)
      .Method("HasCharacter(character)",
              [](Font& font, std::string_view text) { return font.HasCharacter(FirstOf(text)); })
      .Method("GetCharacterInfo(character, size, style)",
              [](Font& font, std::string_view text, int size, std::optional<FontStyle> style) {
                return font.GetCharacterInfo(FirstOf(text), size,
                                             style.value_or(FontStyle::Normal));
              });
}

Font& Font::GetDefault() {
  if (!defaultFont) {
    defaultFont = Make<Font>();
    defaultFont->SetName("Default");
  }
  return *defaultFont;
}

// Drops only the reference held here; the next GetDefault makes a new font.
void Font::ForgetDefault() { defaultFont = nullptr; }

// The copy shares the face, and with it the glyph cache.
Ref<Object> Font::Clone() const {
  const Ref<Font> copy = Make<Font>(face_);
  copy->SetName(GetName() + "(Clone)");
  return copy;
}

FontFace::Glyph Font::FindGlyph(char32_t character) const {
  const FontFace::Glyph own = face_->Find(character);
  // The glyph carries its face, because an index means nothing in another one. If the default face
  // lacks the character too, its index 0 is returned.
  return own.index != 0 ? own : FontFace::GetDefault()->Find(character);
}

CharacterInfo Font::GetCharacterInfo(char32_t character, int size, FontStyle style) const {
  size = TextFormat::ClampSize(size);
  const FontFace::Glyph glyph = FindGlyph(character);
  const FontFace::Picture picture = glyph.face->Draw(glyph.index, size, style, 0);
  // Advances are in ems: 0.5 at size 28 gives 14 pixels, and bold adds 1/28 em, making 15.
  const float advance = glyph.advance + (IsBold(style) ? FontFace::kBoldWeight : 0);
  // Bitmaps are measured down from their top: a top of 20 and a height of 25 put minY at -5, below
  // the base line.
  return {advance * size, picture.left, picture.top - picture.height, picture.left + picture.width,
          picture.top};
}

}  // namespace velto
