#pragma once

#include "velto/ui/CallbackList.h"
#include "velto/ui/Selectable.h"

namespace velto::ui {

// A number between two limits that the player drags. It sets the anchors of its fill and handle
// within their parents; a fill that is a filled image gets a fill amount instead.
class Slider : public Selectable, public DragHandler {
 public:
  static void Describe(Class<Slider>& c);

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  class ChangeEvent final : public CallbackListOf<float> {
   public:
    static void Describe(Class<ChangeEvent>& c) { DescribeList(c); }
  };

  float GetValue() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueSilently(float value) { Set(value, false); }
  // From 0 at the lower limit to 1 at the upper.
  float GetNormalizedValue() const { return InverseLerp(min_, max_, value_); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(min_, max_, fraction)); }

  float GetMinValue() const { return min_; }
  void SetMinValue(float value) { Change(min_, value); }
  float GetMaxValue() const { return max_; }
  void SetMaxValue(float value) { Change(max_, value); }
  bool HasWholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole) { Change(wholeNumbers_, whole); }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction) { Change(direction_, direction); }
  RectTransform* GetFill() const { return fill_.Get(); }
  void SetFill(RectTransform* fill) { Change(fill_, Handle(fill)); }
  RectTransform* GetHandle() const { return handle_.Get(); }
  void SetHandle(RectTransform* handle) { Change(handle_, Handle(handle)); }

  ChangeEvent& GetChangeEvent() const { return *changeEvent_; }

  void OnEnabled() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEventData& event) override;

 private:
  template <class T>
  void Change(T& field, T setting) {
    field = setting;
    SetValue(value_);
  }
  void Set(float value, bool notify);
  void ShowValue();
  int GetAxis() const { return direction_ >= Direction::BottomToTop; }
  bool IsReversed() const;
  // Where along the track the value and the pointer are, from its left or bottom end.
  float GetPlace() const;
  std::optional<float> Locate(const PointerEventData& event) const;

  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
  Ref<ChangeEvent> changeEvent_ = Make<ChangeEvent>();
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  // How far from the handle's place it was grabbed, so that it does not jump.
  float grabOffset_ = 0;
  bool wholeNumbers_ = false;
};

VELTO_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

}  // namespace velto::ui
