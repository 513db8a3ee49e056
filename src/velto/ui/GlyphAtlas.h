#pragma once

#include <optional>
#include <unordered_map>

#include "velto/core/Rect.h"
#include "velto/core/Ref.h"
#include "velto/ui/FontFace.h"

namespace velto {

class Texture2D;

// The pictures of the glyphs in use, of all fonts and sizes, packed into one texture so that texts
// batch together. A full page is never rearranged: a new one is begun, and the old one lives for as
// long as a text made from it does. So no text is ever rebuilt on account of another.
class GlyphAtlas {
 public:
  // Larger text is magnified from this size.
  static constexpr int kMaxPixelSize = 192;
  // At how many offsets within a pixel a glyph can be had.
  static constexpr int kShifts = 4;

  struct Entry {
    Rect pixels;  // from the pen; empty for a blank glyph
    Rect uv;
  };

  static GlyphAtlas& Get();

  Texture2D& GetPage();
  // The next glyph goes on a new page.
  void DropPage();

  // Nothing when the page has no room for it.
  std::optional<Entry> Find(const FontFace::Glyph& glyph, int pixelSize, FontStyle style,
                            int shift);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  Shelf* FindShelf(int width, int height);
  std::optional<Entry> Add(const FontFace::Picture& picture);

  Ref<Texture2D> page_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace velto
