/*
 * Turns a value and a size, both kept within 0 to 1, into the handle's anchors along one axis, and
 * turns pointer positions back into a value. Setters store first and then redraw through
 * ShowValue, which does nothing while the bar is inactive, so OnEnabled draws what was set
 * meanwhile. A press decides between grabbing the handle and paging, and a drag moves the value
 * just after a grab.
 */
#include "velto/ui/Scrollbar.h"

#include "velto/ui/RectTransformUtility.h"

namespace velto::ui {

void Scrollbar::Describe(Class<Scrollbar>& c) {
  using T = Scrollbar;
  constexpr Access kBoth = Stored | Script;
  c.Base<Selectable>()
      .Property("handle", &T::GetHandle, &T::SetHandle, kBoth)
      .Property("direction", &T::GetDirection, &T::SetDirection, kBoth)
      .Property("size", &T::GetSize, &T::SetSize, kBoth)
      .Property("value", &T::GetValue, &T::SetValue, kBoth)
      .Property("onValueChanged", &T::GetChangeEvent);
}

void Scrollbar::SetSize(float size) {
  if (std::isnan(size)) return;
  size_ = Clamp01(size);
  ShowValue();
}

void Scrollbar::SetDirection(Direction direction) {
  direction_ = direction;
  ShowValue();
}

void Scrollbar::SetHandle(RectTransform* handle) {
  handle_ = handle;
  ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  value = Clamp01(value);
  const bool changes = std::exchange(value_, value) != value;
  // The new value is stored and drawn before listeners run, so they read a bar that is up to date.
  ShowValue();
  if (changes && notify) changeEvent_->Invoke(value);
}

bool Scrollbar::IsReversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// Value 0.5 with size 0.2 gives 0.4: the handle covers 0.4 to 0.6 of the track and at value 1 ends
// exactly at 1.
float Scrollbar::GetPlace() const { return value_ * (1 - size_); }

void Scrollbar::ShowValue() {
  if (!handle_ || !IsActiveAndEnabled()) return;
  const float low = GetPlace();
  const int axis = GetAxis();
  Vector2 min(0);
  Vector2 max(1);
  // Reversed bars mirror the span: low 0.2 with size 0.2 becomes 0.6 to 0.8.
  min[axis] = IsReversed() ? 1 - (low + size_) : low;
  max[axis] = IsReversed() ? 1 - low : low + size_;
  handle_->SetAnchorMin(min);
  handle_->SetAnchorMax(max);
}

RectTransform* Scrollbar::GetTrack() const {
  // Anchors are fractions of the parent's rectangle, so pointers must be measured against that
  // same one.
  auto* track = handle_ ? Cast<RectTransform>(handle_->GetParent()) : nullptr;
  return track ? track : &GetRectTransform();
}

std::optional<float> Scrollbar::Locate(const PointerEventData& event) const {
  const RectTransform& track = *GetTrack();
  const std::optional<Vector2> point =
      RectTransformUtility::ScreenPointToLocalPoint(track, event.position, event.GetPressCamera());
  const float length = track.GetRect().GetSize()[GetAxis()];
  // Written this way round, the test also turns away a NaN length.
  if (!point || !(length > 0)) return std::nullopt;
  const float along = (*point - track.GetRect().GetMin())[GetAxis()] / length;
  return IsReversed() ? 1 - along : along;
}

void Scrollbar::OnEnabled() {
  Selectable::OnEnabled();
  ShowValue();
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> place = AcceptsInput() ? Locate(event) : std::nullopt;
  isDragging_ = false;
  if (!place || !IsAlive()) return;
  const float low = GetPlace();
  if (*place >= low && *place <= low + size_) {
    grabOffset_ = *place - low;
    isDragging_ = true;
  } else {
    // Paging changes the value by one handle size; Set clamps it at the ends.
    SetValue(value_ + (*place < low ? -size_ : size_));
  }
}

void Scrollbar::OnBeginDrag(PointerEventData& /*event*/) {}

void Scrollbar::OnDrag(PointerEventData& event) {
  const std::optional<float> place = isDragging_ && AcceptsInput() ? Locate(event) : std::nullopt;
  if (!place) return;
  const float room = 1 - size_;
  // Inverts GetPlace: with size 0.2, grabbed 0.05 in, a pointer at 0.65 gives 0.6 / 0.8 = 0.75. A
  // handle that fills the track has no room, hence the guard against dividing by zero.
  SetValue(room > 0 ? (*place - grabOffset_) / room : 0);
}

void Scrollbar::OnEndDrag(PointerEventData& /*event*/) { isDragging_ = false; }

}  // namespace velto::ui
