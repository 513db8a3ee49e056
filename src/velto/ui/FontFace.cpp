/*
 * Wraps a FreeType face: it opens the file, looks characters up, and draws glyphs into coverage
 * bitmaps. Measures are converted from font units to ems, while drawing works at a pixel size. A
 * default face without a font file keeps a null `face_`, which Find, GetKerning and Draw each
 * check before use. Find caches its results, and Draw remembers the size last set on the face.
 */
#include "velto/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <utility>

#include "velto/core/Error.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"

namespace velto {
namespace {

constexpr const char* kDefaultFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
};

// FreeType's outline coordinates are in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;
constexpr FT_Fixed kFixedOne = 0x10000;
// Moves each point right by a fifth of its height: one 10 pixels above the base line shifts by 2.
// Entries are 16.16 fixed point.
constexpr FT_Matrix kItalicShear = {kFixedOne, kFixedOne / 5, 0, kFixedOne};
// No sound glyph or line measures more ems than this.
constexpr float kMaxEms = 4;

FT_Library GetLibrary() {
  static const FT_Library library = [] {
    FT_Library started = nullptr;
    Require(FT_Init_FreeType(&started) == 0, "the font library did not start");
    return started;
  }();
  return library;
}

std::uint32_t NextId() {
  static std::uint32_t last = 0;
  return ++last;
}

float ToEms(FT_Face face, long units) {
  // With 2048 units per em, 512 becomes 0.25. Adopt has already turned away faces with zero units
  // per em.
  return Clamp(static_cast<float>(units) / face->units_per_EM, -kMaxEms, kMaxEms);
}

FT_Pos ToUnits(float pixels) { return RoundToInt(pixels * kUnitsPerPixel); }

bool HasSoundSize(const FT_Outline& outline, int pixelSize) {
  FT_BBox box;
  // The control box is quick to get and encloses the whole outline, though it may be larger. At
  // size 20 the limit is 80 pixels, or 5120 units.
  FT_Outline_Get_CBox(&outline, &box);
  const FT_Pos limit = ToUnits(kMaxEms * pixelSize);
  return box.xMin > -limit && box.yMin > -limit && box.xMax < limit && box.yMax < limit;
}

}  // namespace

const std::shared_ptr<FontFace>& FontFace::GetDefault() {
  // Never freed, so the face stays usable while other statics are destroyed at exit.
  static const auto& face = *new std::shared_ptr<FontFace>(new FontFace());
  return face;
}

std::string FontFace::FindDefaultFile() {
  for (const char* path : kDefaultFontFiles) {
    if (FileExists(path)) return path;
  }
  return {};
}

FontFace::FontFace() : id_(NextId()) {
  const std::string path = FindDefaultFile();
  if (!path.empty() && Adopt(FT_New_Face(GetLibrary(), path.c_str(), 0, &face_))) return;
  Log::Error("the default font is missing: install fonts-wqy-microhei");
}

FontFace::FontFace(Bytes file) : file_(std::move(file)), id_(NextId()) {
  // FreeType reads from these bytes without copying them, so `file_` must live as long as the
  // face. An empty file fails before Adopt is reached.
  const auto size = static_cast<FT_Long>(file_.size());
  Require(size > 0 && Adopt(FT_New_Memory_Face(GetLibrary(), file_.data(), size, 0, &face_)),
          "not a scalable font");
}

FontFace::~FontFace() {
  if (face_) FT_Done_Face(face_);
}

// On failure the face is closed and nulled here, because the destructor does not run for a
// constructor that throws.
bool FontFace::Adopt(int openingError) {
  if (openingError != 0) {
    face_ = nullptr;
    return false;
  }
  if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    FT_Done_Face(std::exchange(face_, nullptr));
    return false;
  }
  // Unusable line measures leave the defaults of 0.8 and 0.2. The font's descender is negative
  // below the base line, hence the sign change.
  if (face_->ascender > 0 && face_->descender <= 0) {
    ascent_ = ToEms(face_, face_->ascender);
    descent_ = -ToEms(face_, face_->descender);
  }
  return true;
}

FontFace::Glyph FontFace::Find(char32_t character) {
  if (!face_) return {this};
  // Missing characters are cached too, with index 0, so each one is looked up in the font once.
  const auto [known, isNew] = glyphs_.try_emplace(character, Glyph{this});
  Glyph& glyph = known->second;
  if (!isNew) return glyph;
  glyph.index = FT_Get_Char_Index(face_, character);
  FT_Fixed advance = 0;
  FT_Get_Advance(face_, glyph.index, FT_LOAD_NO_SCALE, &advance);
  glyph.advance = ToEms(face_, advance);
  return glyph;
}

float FontFace::GetKerning(std::uint32_t left, std::uint32_t right) const {
  if (!face_ || !FT_HAS_KERNING(face_)) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning);
  return ToEms(face_, kerning.x);
}

FontFace::Picture FontFace::Draw(std::uint32_t index, int pixelSize, FontStyle style, float shift) {
  if (!face_) return {};
  // The size is set only when it changes, and remembered only on success, so one that failed is
  // tried again.
  if (pixelSize != pixelSize_ && FT_Set_Pixel_Sizes(face_, 0, pixelSize) != 0) return {};
  pixelSize_ = pixelSize;
  // Light hinting sharpens only the horizontal strokes, which leaves the advances true.
  if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = face_->glyph;
  // Checked before rendering, as the bitmap grows with the outline and a damaged glyph could
  // demand a huge one.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || !HasSoundSize(slot->outline, pixelSize)) return {};

  if (IsBold(style)) {
    // At size 56 this is 2 pixels across and 1 upwards. The width matches what GetCharacterInfo
    // adds to a bold advance.
    const FT_Pos weight = ToUnits(kBoldWeight * pixelSize);
    FT_Outline_EmboldenXY(&slot->outline, weight, weight / 2);
  }
  if (IsItalic(style)) FT_Outline_Transform(&slot->outline, &kItalicShear);
  FT_Outline_Translate(&slot->outline, ToUnits(shift), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  // A positive pitch means that the rows run from the top down, as Picture promises; a blank glyph
  // without a bitmap also ends here.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch <= 0) return {};
  return {bitmap.buffer,
          bitmap.pitch,
          static_cast<int>(bitmap.width),
          static_cast<int>(bitmap.rows),
          slot->bitmap_left,
          slot->bitmap_top};
}

}  // namespace velto
