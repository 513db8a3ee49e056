/*
 * Shapes a text once, breaks it into lines at a chosen size and turns those lines into textured
 * quads. The constructor reads the markup and prepares each letter with its advance in ems, so
 * Arrange can run repeatedly at different sizes without shaping again. Arrange or ArrangeToFit
 * must come before Truncate, GetSize and Emit, which work on the lines they leave. Those lines are
 * spans into letters_, which must not grow afterwards.
 */
#include "velto/ui/TextLayout.h"

#include <algorithm>

#include "velto/graphics/Texture2D.h"
#include "velto/ui/GlyphAtlas.h"

namespace velto {
namespace {

// So that a text fits a rectangle that was given its own size.
constexpr float kFitTolerance = 0.01f;
constexpr float kSpacesPerTab = 4;
// Smaller letters are placed to a fraction of a pixel, or their spacing would look uneven.
constexpr int kWholePixelSize = 32;

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%、。，．！？：；）］｝〉》」』】〕”’…～％ー";
constexpr std::u32string_view kNeverLast = U"([{（［｛〈《「『【〔“‘";

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == kZeroWidthSpace; }

// Control characters, direction marks, variation selectors and the byte order mark.
bool IsInvisible(char32_t c) {
  return c < ' ' || (c >= 0x7F && c < 0xA0) || (c >= kZeroWidthSpace && c <= 0x200F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x1F000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // In a run of spaces, only the letter after the last one may start a line.
  if (IsBreakingSpace(after)) return false;
  if (IsBreakingSpace(before)) return true;
  const bool isAfterHyphen = before == '-' && !(after >= '0' && after <= '9');
  if (!isAfterHyphen && !IsIdeographic(before) && !IsIdeographic(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Font& font, const TextFormat& format)
    : font_(font), format_(format) {
  const std::vector<StyledCharacter> characters = ReadMarkup(text.substr(0, kMaxLength), format);
  // The loop keeps a pointer into letters_, so the vector must not reallocate while it is filled.
  letters_.reserve(characters.size());
  Letter* previous = nullptr;
  for (const StyledCharacter& character : characters) {
    Letter& letter = letters_.emplace_back(Letter{character});
    // Letters in tags keep a zero advance and no glyph, and previous passes over them, so kerning
    // and breaks work across a tag.
    if (!letter.isInTag) Shape(letter, std::exchange(previous, &letter));
  }
}

void TextLayout::Shape(Letter& letter, Letter* previous) const {
  const char32_t code = letter.code;
  letter.mayStartLine = previous && MayBreakBetween(previous->code, code);
  if (code == ' ' || code == kNoBreakSpace || code == '\t') {
    letter.advance = font_.FindGlyph(' ').advance * (code == '\t' ? kSpacesPerTab : 1);
  } else if (code == kIdeographicSpace) {
    letter.advance = 1;
  } else if (!IsInvisible(code)) {
    letter.glyph = font_.FindGlyph(code);
    letter.advance = letter.glyph.advance + (IsBold(letter.style) ? FontFace::kBoldWeight : 0);
    if (previous && previous->glyph.face == letter.glyph.face) {
      // Kerning belongs to the gap after the previous letter, so a letter's advance is final only
      // once its successor is shaped.
      previous->advance += letter.glyph.face->GetKerning(previous->glyph.index, letter.glyph.index);
    }
  }
}

void TextLayout::Arrange(int fontSize, float wrapWidth) {
  fontSize_ = fontSize;
  splitsWord_ = false;
  lines_.clear();
  std::span<const Letter> rest = letters_;
  bool endsParagraph = false;
  // Runs at least once, so an empty text still has a line. After a final line feed it runs once
  // more with no letters, which gives the empty last line.
  do {
    const std::size_t count = CountFitting(rest, wrapWidth);
    endsParagraph = count > 0 && rest[count - 1].code == '\n';
    AddLine(rest.first(count), !endsParagraph && count < rest.size());
    rest = rest.subspan(count);
  } while (!rest.empty() || endsParagraph);
}

// At least one, unless there are none. Spaces may hang over the end of the line.
std::size_t TextLayout::CountFitting(std::span<const Letter> letters, float wrapWidth) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.code == '\n') return i + 1;
    if (letter.advance == 0) continue;
    const bool isFirst = width == 0;
    if (letter.mayStartLine && !isFirst) lastBreak = i;
    width += letter.advance * GetSizeOf(letter);
    if (isFirst || IsBreakingSpace(letter.code) || width <= wrapWidth + kFitTolerance) continue;
    splitsWord_ |= lastBreak == 0;
    // With a wrap width of 50 and letters 10 wide, "abcd efg" overflows at e, index 5, which is
    // also the last break, so the line is "abcd ". Without a break, the line ends before the
    // letter that overflows.
    return lastBreak > 0 ? lastBreak : i;
  }
  return letters.size();
}

void TextLayout::AddLine(std::span<const Letter> letters, bool isWrapped) {
  float pen = 0;
  float width = 0;
  float size = 0;
  for (const Letter& letter : letters) {
    if (letter.advance == 0) continue;
    pen += letter.advance * GetSizeOf(letter);
    // Spaces that end a wrapped line are left out of its width, so they do not shift centred or
    // right-aligned text. Spaces inside it count once a later letter follows.
    if (!isWrapped || !IsBreakingSpace(letter.code)) width = pen;
    size = std::max(size, GetSizeOf(letter));
  }
  if (size == 0) size = fontSize_;

  float baseline = font_.GetFace().GetAscent() * size;
  if (!lines_.empty()) {
    const Line& above = lines_.back();
    // With an ascent of 0.8, a descent of 0.2, size 10 and spacing 1.5, the first baseline is 8
    // and the second 8 + (2 + 8) * 1.5 = 23.
    baseline = above.baseline + (above.bottom - above.baseline + baseline) * format_.lineSpacing;
  }
  lines_.push_back({letters, width, baseline, baseline + font_.GetFace().GetDescent() * size});
}

void TextLayout::ArrangeToFit(int minSize, int maxSize, float wrapWidth, Vector2 box) {
  box += kFitTolerance;
  while (minSize < maxSize) {
    // Rounds up: between 10 and 11 it tries 11. Rounding down would try 10, which on fitting
    // leaves both limits as they were and loops forever.
    const int size = (minSize + maxSize + 1) / 2;
    Arrange(size, wrapWidth);
    const Vector2 needed = GetSize();
    if (!splitsWord_ && needed.x <= box.x && needed.y <= box.y) {
      minSize = size;
    } else {
      maxSize = size - 1;
    }
  }
  // The last size tried may have been one that did not fit.
  Arrange(minSize, wrapWidth);
}

void TextLayout::Truncate(float height) {
  while (lines_.size() > 1 && lines_.back().bottom > height + kFitTolerance) lines_.pop_back();
}

Vector2 TextLayout::GetSize() const {
  Vector2 size;
  for (const Line& line : lines_) size = {std::max(size.x, line.width), line.bottom};
  return size;
}

Texture2D& TextLayout::Emit(const Rect& rect, float pixelsPerUnit, ui::VertexBuffer& buffer) const {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  atlas.GetPage();
  if (!EmitLines(rect, pixelsPerUnit, buffer)) {
    // All of a text must be on one page. What even an empty page cannot hold stays blank.
    atlas.DropPage();
    EmitLines(rect, pixelsPerUnit, buffer);
  }
  // Asked for after emitting, since the retry drops the earlier page.
  return atlas.GetPage();
}

bool TextLayout::EmitLines(const Rect& rect, float pixelsPerUnit, ui::VertexBuffer& buffer) const {
  buffer.Clear();
  const Vector2 anchor = ToFraction(format_.anchor);
  const float top = rect.GetMax().y - (rect.height - GetSize().y) * (1 - anchor.y);
  bool isComplete = true;
  for (const Line& line : lines_) {
    Vector2 pen(rect.x + (rect.width - line.width) * anchor.x, top - line.baseline);
    for (const Letter& letter : line.letters) {
      // The call is made even after a failure, so the later letters still get their quads.
      isComplete &= EmitLetter(letter, pen, pixelsPerUnit, buffer);
      pen.x += letter.advance * GetSizeOf(letter);
    }
  }
  return isComplete;
}

// False when the atlas has no room for its glyph.
bool TextLayout::EmitLetter(const Letter& letter, Vector2 pen, float pixelsPerUnit,
                            ui::VertexBuffer& buffer) const {
  const float wantedSize = GetSizeOf(letter) * pixelsPerUnit;
  const int pixelSize = Clamp(RoundToInt(wantedSize), 1, GlyphAtlas::kMaxPixelSize);
  const bool isPlacedFinely = pixelSize < kWholePixelSize && !IsIdeographic(letter.code);
  const float steps = isPlacedFinely ? GlyphAtlas::kShifts : 1;
  const float x = std::round(pen.x * pixelsPerUnit * steps) / steps;
  // Floor keeps the remainder from 0 to below 1 for negative positions too. If kShifts were 4, x =
  // -0.25 would give origin -1 and shift 3.
  const Vector2 origin(std::floor(x), std::round(pen.y * pixelsPerUnit));
  const int shift = TruncateToInt((x - origin.x) * GlyphAtlas::kShifts);

  // Starts as an empty entry, so a letter with nothing to draw does not report a lack of room.
  std::optional<GlyphAtlas::Entry> found = GlyphAtlas::Entry();
  if (letter.glyph.face)
    found = GlyphAtlas::Get().Find(letter.glyph, pixelSize, letter.style, shift);
  const GlyphAtlas::Entry entry = found.value_or(GlyphAtlas::Entry());

  // Only sizes beyond the atlas limit are stretched; a size that was merely rounded is drawn as it
  // is.
  const float magnification = std::max(1.0f, wantedSize / GlyphAtlas::kMaxPixelSize);
  const auto place = [&](Vector2 pixel) {
    return (origin + pixel * magnification) / pixelsPerUnit;
  };
  buffer.AddQuad(Rect::FromMinMax(place(entry.pixels.GetMin()), place(entry.pixels.GetMax())),
                 entry.uv, letter.color);
  return found.has_value();
}

}  // namespace velto
