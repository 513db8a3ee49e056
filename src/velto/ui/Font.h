#pragma once

#include <memory>
#include <string_view>

#include "velto/assets/Asset.h"
#include "velto/ui/FontFace.h"

namespace velto {

// The measures of one character at one size, in pixels from the pen on the base line.
struct CharacterInfo {
  static void Describe(Class<CharacterInfo>& c);

  float advance = 0;
  int minX = 0;
  int minY = 0;
  int maxX = 0;
  int maxY = 0;
};

// A TrueType or OpenType font. Characters that it lacks come from the default font.
class Font final : public Asset {
 public:
  static void Describe(Class<Font>& c);

  explicit Font(std::shared_ptr<FontFace> face = FontFace::GetDefault()) : face_(std::move(face)) {}

  static Font& GetDefault();
  static void ForgetDefault();

  Ref<Object> Clone() const override;

  const FontFace& GetFace() const { return *face_; }
  FontFace::Glyph FindGlyph(char32_t character) const;
  bool HasCharacter(char32_t character) const { return FindGlyph(character).index != 0; }
  CharacterInfo GetCharacterInfo(char32_t character, int size, FontStyle style) const;

 private:
  std::shared_ptr<FontFace> face_;
};

}  // namespace velto
