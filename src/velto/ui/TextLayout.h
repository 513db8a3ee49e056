#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "velto/ui/Font.h"
#include "velto/ui/TextMarkup.h"
#include "velto/ui/VertexBuffer.h"

namespace velto {

class Texture2D;

// A text broken into lines. Measuring draws no glyph; only Emit does.
//
// Lines break after spaces and hyphens and between ideographs, but not before closing or after
// opening punctuation. A word that is wider than a line breaks where the line ends.
class TextLayout {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // What lies beyond so many bytes of a text is left out.
  static constexpr std::size_t kMaxLength = 1 << 16;

  // The font must outlive it.
  TextLayout(std::string_view text, const Font& font, const TextFormat& format);
  TextLayout(TextLayout&&) = default;

  void Arrange(int fontSize, float wrapWidth);
  // Arranges it at the largest size at which it fits the box with its words whole, or else at the
  // smallest.
  void ArrangeToFit(int minSize, int maxSize, float wrapWidth, Vector2 box);
  // Drops the lines after the first that reach below this height.
  void Truncate(float height);

  int GetFontSize() const { return fontSize_; }
  Vector2 GetSize() const;

  // Fills the buffer with a quad for each character, aligned in the rectangle and on the pixels
  // around its origin. Gives the texture to draw them with.
  Texture2D& Emit(const Rect& rect, float pixelsPerUnit, ui::VertexBuffer& buffer) const;

 private:
  struct Letter : StyledCharacter {
    FontFace::Glyph glyph;  // without a face when there is nothing to draw
    float advance = 0;      // in ems, with the kerning towards the next letter
    bool mayStartLine = false;
  };

  struct Line {
    std::span<const Letter> letters;
    float width = 0;
    // Downwards from the top of the first line.
    float baseline = 0;
    float bottom = 0;
  };

  void Shape(Letter& letter, Letter* previous) const;
  float GetSizeOf(const Letter& letter) const { return letter.size ? letter.size : fontSize_; }
  std::size_t CountFitting(std::span<const Letter> letters, float wrapWidth);
  void AddLine(std::span<const Letter> letters, bool isWrapped);
  bool EmitLines(const Rect& rect, float pixelsPerUnit, ui::VertexBuffer& buffer) const;
  bool EmitLetter(const Letter& letter, Vector2 pen, float pixelsPerUnit,
                  ui::VertexBuffer& buffer) const;

  const Font& font_;
  TextFormat format_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  int fontSize_ = 0;
  bool splitsWord_ = false;
};

}  // namespace velto
