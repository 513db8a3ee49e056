// The arithmetic of cards laid out in lines along a scroll direction, which the vertical and
// horizontal lists and the grid share. Lengths are in UI units along that direction; a line is a
// card for a plain list and a row or column for a grid, counted from 1.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "velto/core/Math.h"
#include "velto/core/Vector.h"

namespace line_layout {

// The nearest int; index arithmetic is done wider and brought back with it.
inline int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Lines that a view of this length needs to look full: one more when the last shows more than the
// gap. 0 when the pitch is none, which would need endless lines.
int LinesToFill(float viewLength, float pitch, float gap);

// These two are asked at every scroll, and so are inline.

// How far the content is scrolled along the axis, never below 0.
inline float ScrolledDistance(velto::Vector2 anchoredPosition, int axis) {
  // Vertical content scrolls up, horizontal content to the left.
  const float distance = axis == 1 ? anchoredPosition.y : -anchoredPosition.x;
  return distance > 0 ? distance : 0;
}

// The first line shown at that distance, after a lead (the padding before the first line).
inline int FirstLineAt(float distance, float lead, float card, float pitch) {
  if (distance < card + lead) return 1;
  return Saturate(std::int64_t{velto::FloorToInt((distance - lead - card) / pitch)} + 2);
}

// The content's length for this many lines, or 0 for none.
float ContentLength(int lines, float lead, float card, float pitch, float trail);

// How far to scroll to show the line, kept within the content; 0 for the first entry and for a
// content that the view holds whole.
float DistanceToShow(int index, int line, float lead, float pitch, float extra, float contentLength,
                     float viewLength);

// The line that holds the entry when each line holds `perLine` of them: the float quotient's
// ceiling.
int LineOf(int index, int perLine);

// "obj[index]", the name of a bound card of a plain list, built in place.
class CardName {
 public:
  explicit CardName(int index);
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[16];
  std::size_t size_;
};

// The content's anchored position along the axis that is so far scrolled.
float AnchoredAt(float distance, int axis);

}  // namespace line_layout
