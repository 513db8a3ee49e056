/*
 * Turns pointer positions and assigned values into one number held between two limits, and moves
 * the fill and handle to match. A press or drag is located along the track as a fraction, which
 * goes through the same Set as a script's change. Set stores the value, updates the display and
 * then notifies listeners.
 */
#include "velto/ui/Slider.h"

#include "velto/ui/Image.h"
#include "velto/ui/RectTransformUtility.h"

namespace velto::ui {
namespace {

// Anchors it between two fractions of its parent along the axis, and to both sides across it.
void SpanAlong(RectTransform& rect, int axis, float from, float to) {
  Vector2 min(0);
  Vector2 max(1);
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
}

}  // namespace

void Slider::Describe(Class<Slider>& c) {
  using T = Slider;
  constexpr Access kBoth = Stored | Script;
  c.Base<Selectable>()
      .Property("fill", &T::GetFill, &T::SetFill, kBoth)
      .Property("handle", &T::GetHandle, &T::SetHandle, kBoth)
      .Property("direction", &T::GetDirection, &T::SetDirection, kBoth)
      .Property("minValue", &T::GetMinValue, &T::SetMinValue, kBoth)
      .Property("maxValue", &T::GetMaxValue, &T::SetMaxValue, kBoth)
      .Property("wholeNumbers", &T::HasWholeNumbers, &T::SetWholeNumbers, kBoth)
      .Property("value", &T::GetValue, &T::SetValue, kBoth)
      .Property("normalizedValue", &T::GetNormalizedValue, &T::SetNormalizedValue)
      .Property("onValueChanged", &T::GetChangeEvent);
}

// A template's limits may be read after its value, so there it stays as it is.
void Slider::Set(float value, bool notify) {
  // A NaN is unequal even to itself, so it would count as a change on each call.
  if (std::isnan(value)) return;
  if (!GetSceneObject().IsTemplate()) {
    // Rounding comes first, so the limits win: with whole numbers and a lower limit of 0.5, a
    // value of 0.2 rounds to 0 and ends at 0.5.
    value = Clamp(wholeNumbers_ ? std::nearbyint(value) : value, min_, max_);
  }
  const bool changes = std::exchange(value_, value) != value;
  // Runs even for an unchanged value, because the setters come here after changing a limit, the
  // direction, the fill or the handle. Listeners are called last and find the new value shown.
  ShowValue();
  if (changes && notify) changeEvent_->Invoke(value);
}

bool Slider::IsReversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::GetPlace() const {
  return IsReversed() ? 1 - GetNormalizedValue() : GetNormalizedValue();
}

void Slider::ShowValue() {
  if (!IsActiveAndEnabled()) return;
  const float place = GetPlace();
  if (handle_) SpanAlong(*handle_, GetAxis(), place, place);
  if (!fill_) return;
  Image* image = fill_->GetComponent<Image>();
  if (image && image->GetType() == Image::Type::Filled) {
    image->SetFillAmount(GetNormalizedValue());
  } else {
    // At a normalized value of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    SpanAlong(*fill_, GetAxis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
  }
}

std::optional<float> Slider::Locate(const PointerEventData& event) const {
  const RectTransform* moving = handle_ ? handle_.Get() : fill_.Get();
  const RectTransform* track = moving ? Cast<RectTransform>(moving->GetParent()) : nullptr;
  if (!track) track = &GetRectTransform();
  const std::optional<Vector2> point =
      RectTransformUtility::ScreenPointToLocalPoint(*track, event.position, event.GetPressCamera());
  const float length = track->GetRect().GetSize()[GetAxis()];
  // Written so that a NaN length is refused along with zero and negative ones.
  if (!point || !(length > 0)) return std::nullopt;
  return (*point - track->GetRect().GetMin())[GetAxis()] / length;
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  // Catches up on what ShowValue skipped while the slider was inactive.
  SetValueSilently(value_);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> place = Locate(event);
  const bool grabsHandle =
      place && handle_ &&
      RectTransformUtility::ContainsScreenPoint(*handle_, event.position, event.GetPressCamera());
  // A handle at 0.5 that is grabbed at 0.52 keeps an offset of 0.02, which OnDrag takes off again.
  // A press elsewhere clears the offset and moves the value to the pointer at once.
  grabOffset_ = grabsHandle ? *place - GetPlace() : 0;
  if (!grabsHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
  const std::optional<float> pointed = AcceptsInput() ? Locate(event) : std::nullopt;
  if (!pointed) return;
  const float place = *pointed - grabOffset_;
  SetNormalizedValue(IsReversed() ? 1 - place : place);
}

}  // namespace velto::ui
