/*
 * Wraps the base view's drag handling and takes over how its content is placed. A drag that ends
 * with the scrollbar at exactly 0 or 1 sets bEndDrag, which SetContentAnchoredPosition reads
 * before it moves the content vertically. Pull reports are sent from that same method, so they
 * come only when a new position is asked for. Without a vertical scrollbar neither the freeze nor
 * the reports happen.
 */
#include "ui/scroll/UITouchScrollRect.h"

#include <algorithm>
#include <cmath>

#include "velto/core/Log.h"

using namespace velto;
using namespace velto::ui;

namespace {

// Smaller moves than these are not applied.
constexpr float kVerticalThreshold = 0.01f;
constexpr float kHorizontalThreshold = 0.1f;

}  // namespace

void UITouchScrollRect::Describe(Class<UITouchScrollRect>& c) {
  using T = UITouchScrollRect;
  c.Base<ScrollView>()
      .Doc("A scroll view that reports drags and how far it is pulled past its ends.")
      .Field("onEndDrag", &T::onEndDrag, Script | WriteOnly)
      .Field("onBeginDrag", &T::onBeginDrag, Script | WriteOnly)
      .Field("onPassTopOver", &T::onPassTopOver, Script | WriteOnly)
      .Doc("Gets how far the content is pulled down past its top.")
      .Field("onPassBottomOver", &T::onPassBottomOver, Script | WriteOnly)
      .Doc("Gets how far the content is pulled up past its bottom.")
      .Field("fPreDelta", &T::fPreDelta, Stored)
      .Field("bEndDrag", &T::bEndDrag, Stored)
      .Method("SetEndDrag", &T::SetEndDrag)
      .Doc("Lets the content move again after a drag that ended at an end.")
      .Method("OnBeginDrag(event)", &T::OnBeginDrag)
      .Method("OnEndDrag(event)", &T::OnEndDrag);
}

void UITouchScrollRect::SetEndDrag() {
  fPreDelta = 0;
  bEndDrag = false;
}

std::optional<float> UITouchScrollRect::ReadBar() {
  if (Scrollbar* bar = GetVerticalScrollbar()) return bar->GetValue();
  if (!std::exchange(reportedNoBar_, true)) {
    Log::Error("[UITouchScrollRect] '{0}' has no vertical scrollbar, so it reports no end.",
               GetName());
  }
  return std::nullopt;
}

// A second finger on a dragged view neither begins nor ends its drag, also when it lifts after the
// first one.
void UITouchScrollRect::OnBeginDrag(PointerEventData& event) {
  // The id is remembered because, once the first finger has lifted, IsDraggedByOther alone could
  // no longer tell that this one never began the drag.
  if (IsDraggedByOther(event)) {
    if (std::ranges::find(passedOver_, event.pointerId) == passedOver_.end()) {
      passedOver_.push_back(event.pointerId);
    }
    return;
  }
  // An id left over from an earlier press must go, or the end of this drag would be taken for that
  // of an ignored finger.
  std::erase(passedOver_, event.pointerId);
  ScrollView::OnBeginDrag(event);
  bEndDrag = false;
  onBeginDrag();
}

void UITouchScrollRect::OnEndDrag(PointerEventData& event) {
  if (std::erase(passedOver_, event.pointerId) > 0 || IsDraggedByOther(event)) return;
  ScrollView::OnEndDrag(event);
  const std::optional<float> bar = ReadBar();
  if (bar && (*bar == 1 || *bar == 0)) bEndDrag = true;
  onEndDrag();
}

void UITouchScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = GetContent();
  if (!content || !IsFinite(position)) return;
  if (vertical) {
    // Leaves the whole method, so a vertical move this small also skips the report and the
    // horizontal part.
    if (std::fabs(fPreDelta - position.y) < kVerticalThreshold) return;
    fPreDelta = position.y;
    // While frozen, the content stays put but fPreDelta and the reports still follow the requested
    // position.
    if (!bEndDrag) content->SetAnchoredPosition({0, position.y});
    ReportPass(position.y);
    // The callbacks run script code, which may destroy this view or swap its content; going on
    // would then use a stale pointer.
    if (!IsAlive() || content != GetContent()) return;
  }
  if (horizontal && std::fabs(fPreDelta - position.x) >= kHorizontalThreshold) {
    fPreDelta = position.x;
    content->SetAnchoredPosition({position.x, 0});
  }
}

void UITouchScrollRect::ReportPass(float y) {
  const std::optional<float> bar = ReadBar();
  // An empty optional equals neither number, so without a bar nothing is reported.
  if (bar == 1.0f) {
    onPassTopOver(std::fabs(y));
  } else if (bar == 0.0f) {
    const float contentHeight = std::fabs(GetContent()->GetRect().height);
    const float viewHeight = GetRectTransform().GetRect().height;
    // With content 1000 high, a view of 400 and y at 650, the view reaches 1050, so 50 is
    // reported.
    onPassBottomOver(std::fabs(contentHeight - (viewHeight + std::fabs(y))));
  }
}
