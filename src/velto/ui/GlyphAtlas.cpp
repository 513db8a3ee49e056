/*
 * Packs drawn glyphs into an alpha page in shelves, rows of one height filled from left to right.
 * Find answers from entries_, or has the glyph drawn and passes it to Add, which gets a place from
 * FindShelf and copies the pixels in. Shelves and entries describe the current page alone, so all
 * three are dropped together. When Find gives nothing, DropPage makes room.
 */
#include "velto/ui/GlyphAtlas.h"

#include <algorithm>

#include "velto/graphics/Texture2D.h"

namespace velto {
namespace {

constexpr int kPageSize = 2048;
// The clear margin of each glyph. Its quad includes it, so that filtering loses nothing at an edge.
constexpr int kMargin = 1;
// Glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 4;

// From the low bits up: shift 2, style 2, size 8, glyph index 24, face id the rest. Size 32, style
// 1 and shift 3 give 32 << 4 | 1 << 2 | 3 = 519. A value too wide for its field would run into the
// next.
std::uint64_t KeyOf(const FontFace::Glyph& glyph, int pixelSize, FontStyle style, int shift) {
  static_assert(GlyphAtlas::kMaxPixelSize < 256 && GlyphAtlas::kShifts <= 4);
  const std::uint64_t look = pixelSize << 4 | static_cast<int>(style) << 2 | shift;
  return std::uint64_t{glyph.face->GetId()} << 36 | std::uint64_t{glyph.index & 0xffffff} << 12 |
         look;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

// A script can reach the page through a text, and destroy or resize it.
Texture2D& GlyphAtlas::GetPage() {
  if (page_ && page_->GetFormat() == TextureFormat::Alpha8 && page_->GetWidth() == kPageSize &&
      page_->GetHeight() == kPageSize) {
    return *page_;
  }
  DropPage();
  page_ = Make<Texture2D>(kPageSize, kPageSize, TextureFormat::Alpha8);
  page_->SetName("Glyphs");
  page_->SetWrapMode(TextureWrapMode::Clamp);
  return *page_;
}

void GlyphAtlas::DropPage() {
  page_ = nullptr;
  shelves_.clear();
  entries_.clear();
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(const FontFace::Glyph& glyph, int pixelSize,
                                                  FontStyle style, int shift) {
  const std::uint64_t key = KeyOf(glyph, pixelSize, style, shift);
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
  const std::optional<Entry> entry =
      Add(glyph.face->Draw(glyph.index, pixelSize, style, static_cast<float>(shift) / kShifts));
  // A blank glyph is remembered too, as an empty entry. A failure is not, so the same glyph can be
  // tried again after DropPage.
  if (entry) entries_.emplace(key, *entry);
  return entry;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  // Rounds up to a multiple of 4: 13 becomes 16.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kPageSize) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + height > kPageSize || width > kPageSize) return nullptr;
  // The pointer holds only until the next shelf is added, which may move the vector.
  return &shelves_.emplace_back(Shelf{y, height});
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const FontFace::Picture& picture) {
  if (picture.width == 0 || picture.height == 0) return Entry();
  // Must come before FindShelf, as a new page clears the shelves.
  Texture2D& page = GetPage();
  const int width = picture.width + 2 * kMargin;
  const int height = picture.height + 2 * kMargin;
  Shelf* shelf = FindShelf(width, height);
  if (!shelf) return std::nullopt;
  const int x = std::exchange(shelf->used, shelf->used + width);

  for (int row = 0; row < picture.height; ++row) {
    // Row 0 of the picture goes to the highest y of its place, so the rows are turned over.
    const int y = shelf->y + kMargin + picture.height - 1 - row;
    std::copy_n(picture.pixels + row * picture.pitch, picture.width,
                &page.EditBytes()[y * kPageSize + x + kMargin]);
  }
  page.ApplyRows(shelf->y, height);

  const Vector2 size(width, height);
  const Vector2 corner(picture.left - kMargin, picture.top - picture.height - kMargin);
  const Vector2 place(x, shelf->y);
  return Entry{Rect::FromMinMax(corner, corner + size),
               Rect::FromMinMax(place / float{kPageSize}, (place + size) / float{kPageSize})};
}

}  // namespace velto
