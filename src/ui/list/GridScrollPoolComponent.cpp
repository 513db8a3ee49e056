/*
 * Supplies the geometry with which ScrollPool shows a grid through a few cards: how many fill the
 * view, how long the content is, which entry comes first when scrolled, and where each card lies.
 * `startAxis` picks the scroll axis, which then indexes the vectors, 0 for x and 1 for y.
 * GetMaxPoolSize has to run before the content is sized or cards are placed, because it sets the
 * count per line that those steps read through GetPerLine.
 */
#include "ui/list/GridScrollPoolComponent.h"

#include "ui/list/LineLayout.h"
#include "velto/core/Format.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RectTransform.h"

using namespace velto;
using namespace line_layout;

void GridScrollPoolComponent::Describe(Class<GridScrollPoolComponent>& c) {
  using T = GridScrollPoolComponent;
  c.Base<ScrollPool>()
      .Doc("A recycling list of cards in a grid.")
      .Field("spacing", &T::spacing)
      .Field("startAxis", &T::startAxis)
      .Doc("1 fills rows and scrolls vertically, 2 fills columns and scrolls horizontally.")
      .Field("column", &T::column, Stored)
      .Field("row", &T::row, Stored);
}

int GridScrollPoolComponent::GetScrollAxis() const {
  if (startAxis == static_cast<int>(Axis::Horizontal)) return 1;
  if (startAxis == static_cast<int>(Axis::Vertical)) return 0;
  // Callers test for -1 before they index a vector with the axis.
  return -1;
}

int GridScrollPoolComponent::GetPerLine() const {
  // The count can still be 0 before the view is measured; 1 then keeps the line arithmetic valid.
  return std::max(GetScrollAxis() == 1 ? column : row, 1);
}

float GridScrollPoolComponent::GetLead(int axis) const {
  return static_cast<float>(axis ? padding.top : padding.left);
}

void GridScrollPoolComponent::SetListPivot() {
  RectTransform* content = GetContentRect();
  const int axis = GetScrollAxis();
  if (!content || axis < 0) return;
  Vector2 pivot = content->GetPivot();
  // Pivots on the edge where the list starts, top or left, so that the content grows away from it
  // when its length changes.
  pivot[axis] = axis ? 1 : 0;
  content->SetPivot(pivot);
}

// A view too small for one card across still gets one line of one.
int GridScrollPoolComponent::GetMaxPoolSize() {
  const RectTransform* view = GetViewRect();
  const int axis = GetScrollAxis();
  if (!view || axis < 0) return 0;
  const int across = 1 - axis;
  const Vector2 size = view->GetRect().GetSize();
  const Vector2 pitch = GetPitch();
  // Both axes matter, since the pitch divides the view across as well as along. The negated test
  // also catches NaN.
  if (!(pitch.x > 0 && pitch.y > 0)) {
    ReportBadPitch();
    return 0;
  }
  const float room =
      across ? size.y - static_cast<float>(padding.top) - static_cast<float>(padding.bottom)
             : size.x - static_cast<float>(padding.left) - static_cast<float>(padding.right);
  // A view of 1e30 holds as many as an int can count.
  const std::int64_t fit = FloorToInt((room - cardSize[across]) / pitch[across]);
  // The last card across needs no gap after it, so one card is taken off before the division and
  // added back here. With room for 320, cards of 100 and gaps of 10, (320 - 100) / 110 is 2, which
  // gives 3 cards.
  const int perLine = std::max(Saturate(fit + 1), 1);
  (axis ? column : row) = perLine;
  const int lines = LinesToFill(size[axis], pitch[axis], spacing[axis]);
  // Multiplied in 64 bits and then clamped, as the product of two large counts can overflow an
  // int.
  return Saturate(std::int64_t{perLine} * lines);
}

void GridScrollPoolComponent::InitListSize(int num) {
  RectTransform* content = GetContentRect();
  const int axis = GetScrollAxis();
  if (!content || axis < 0) return;
  // A partly filled last line counts in full: 10 entries at 4 per line make 3 lines.
  const int lines = LineOf(num, GetPerLine());
  (axis ? row : column) = lines;
  const float trail = static_cast<float>(axis ? padding.bottom : padding.right);
  // Lines of cards and the gaps between them, summed in this order.
  const float length = num < 1 ? 0
                               : GetLead(axis) + static_cast<float>(lines) * cardSize[axis] +
                                     static_cast<float>(std::int64_t{lines} - 1) * spacing[axis] +
                                     trail;
  // 3 lines of 100 with gaps of 10 and a padding of 5 at each end give 5 + 300 + 20 + 5 = 330.
  content->SetSize(static_cast<RectAxis>(axis), length);
}

int GridScrollPoolComponent::GetStartIndex() {
  const RectTransform* content = GetContentRect();
  const int axis = GetScrollAxis();
  if (!content || axis < 0) return 1;
  const float distance = ScrolledDistance(content->GetAnchoredPosition(), axis);
  const int line = FirstLineAt(distance, GetLead(axis), cardSize[axis], GetPitch()[axis]);
  const std::int64_t first = std::int64_t{GetPerLine()} * (std::int64_t{line} - 1) + 1;
  return Saturate(first);
}

void GridScrollPoolComponent::InitCardPosAndName(int index, SceneObject* card) {
  if (!card) return;
  const int axis = GetScrollAxis();
  int line = 1;
  int place = 1;
  if (axis >= 0) {
    line = LineOf(index, GetPerLine());
    place = static_cast<int>(std::int64_t{index} -
                             std::int64_t{GetPerLine()} * (std::int64_t{line} - 1));
    card->SetName(Format("obj[{0}][{1}]", line, place));
  }
  // Rows go down and columns go right, whichever way it fills.
  const int r = axis == 0 ? place : line;
  const int c = axis == 0 ? line : place;
  auto* rect = Cast<RectTransform>(&card->GetTransform());
  if (!rect) return;
  const Vector2 pitch = GetPitch();
  // The base class anchors cards to the content's top left corner and y points up, so lower rows
  // get a more negative y.
  rect->SetAnchoredPosition(
      {static_cast<float>(padding.left) + static_cast<float>(std::int64_t{c} - 1) * pitch.x,
       -(static_cast<float>(padding.top) + static_cast<float>(std::int64_t{r} - 1) * pitch.y)});
}

Vector2 GridScrollPoolComponent::GetTargetPos(int index) {
  const RectTransform* content = GetContentRect();
  const RectTransform* view = GetViewRect();
  const int axis = GetScrollAxis();
  if (!content || !view || axis < 0) return {};
  // The offset and the lead come first here, which rounds differently from a plain list.
  const float distance = DistanceToShow(
      index, LineOf(index, GetPerLine()), 0, GetPitch()[axis], locationOffset + GetLead(axis),
      content->GetRect().GetSize()[axis], view->GetRect().GetSize()[axis]);
  // Starts from the present position, so that only the scroll axis changes.
  Vector2 target = content->GetAnchoredPosition();
  target[axis] = AnchoredAt(distance, axis);
  return target;
}
