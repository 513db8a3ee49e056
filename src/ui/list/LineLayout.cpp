/*
 * Works out how many lines fill a view, how long the content is, how far to scroll and which line
 * holds an entry; it keeps no state, so each caller passes its own sizes.
 */
#include "ui/list/LineLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "velto/core/Math.h"

using namespace velto;

namespace line_layout {

int LinesToFill(float viewLength, float pitch, float gap) {
  if (!(pitch > 0)) return 0;
  const int whole = TruncateToInt(viewLength / pitch);
  // For a view of 250, a pitch of 110 and a gap of 10, 2 whole pitches leave 30, more than the
  // gap, so 4 lines are needed.
  return Saturate(std::int64_t{whole} + (std::fmod(viewLength, pitch) > gap ? 2 : 1));
}

float ContentLength(int lines, float lead, float card, float pitch, float trail) {
  if (lines < 1) return 0;
  return lead + card + static_cast<float>(lines - 1) * pitch + trail;
}

float DistanceToShow(int index, int line, float lead, float pitch, float extra, float contentLength,
                     float viewLength) {
  if (index < 2 || contentLength <= viewLength) return 0;
  const float wanted = extra + static_cast<float>(std::int64_t{line} - 1) * pitch + lead;
  return Clamp(wanted, 0.0f, contentLength - viewLength);
}

int LineOf(int index, int perLine) {
  return CeilToInt(static_cast<float>(index) / static_cast<float>(std::max(perLine, 1)));
}

[[gnu::hot]] CardName::CardName(int index) {
  constexpr std::string_view kOpening = "obj[";
  std::ranges::copy(kOpening, text_);
  // The longest int, -2147483648, takes 11 characters, which with "obj[" and "]" fill the 16
  // exactly.
  char* end = std::to_chars(text_ + kOpening.size(), text_ + sizeof text_ - 1, index).ptr;
  *end++ = ']';
  size_ = static_cast<std::size_t>(end - text_);
}

float AnchoredAt(float distance, int axis) { return axis == 1 ? distance : -distance; }

}  // namespace line_layout
