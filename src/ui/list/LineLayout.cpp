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
  return Saturate(std::int64_t{whole} + (std::fmod(viewLength, pitch) > gap ? 2 : 1));
}

float ScrolledDistance(Vector2 anchoredPosition, int axis) {
  // Vertical content scrolls up, horizontal content to the left.
  const float distance = axis == 1 ? anchoredPosition.y : -anchoredPosition.x;
  return distance > 0 ? distance : 0;
}

int FirstLineAt(float distance, float lead, float card, float pitch) {
  if (distance < card + lead) return 1;
  return Saturate(std::int64_t{FloorToInt((distance - lead - card) / pitch)} + 2);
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

std::string CardName(int index) {
  char name[24] = "obj[";
  char* end = std::to_chars(name + 4, name + sizeof name - 1, index).ptr;
  *end++ = ']';
  return {name, end};
}

float AnchoredAt(float distance, int axis) { return axis == 1 ? distance : -distance; }

}  // namespace line_layout
