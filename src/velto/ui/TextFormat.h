/*
 * Holds the look of a text outside its tags, with conversions that do arithmetic on the
 * enumerators' numbers, so the order of both enums must stay.
 */
#pragma once

#include "velto/core/Color.h"
#include "velto/core/Enum.h"
#include "velto/core/Vector.h"

namespace velto {

// Bit 0 means bold and bit 1 italic, so BoldAndItalic must be 3.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
VELTO_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

inline bool IsBold(FontStyle style) { return static_cast<int>(style) & 1; }
inline bool IsItalic(FontStyle style) { return static_cast<int>(style) & 2; }
inline FontStyle StyleOf(bool bold, bool italic) { return FontStyle(bold + 2 * italic); }

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
VELTO_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

// The anchor as a fraction of a rectangle, from its lower left corner.
inline Vector2 ToFraction(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  // MiddleRight has index 5: column 2 gives x = 1, and row 1 gives y = 0.5.
  return {0.5f * static_cast<float>(index % 3), 1 - 0.5f * static_cast<float>(index / 3)};
}

// How a text looks where no tag says otherwise.
struct TextFormat {
  static constexpr int kMaxFontSize = 1000;

  // The lower limit matters beyond looks: TextMesh divides by the font size, and a letter size of
  // 0 stands for no tag.
  static int ClampSize(int size) { return Clamp(size, 1, kMaxFontSize); }

  int fontSize = 14;
  FontStyle style = FontStyle::Normal;
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool readsTags = true;
};

}  // namespace velto
