#pragma once

#include "velto/ui/CallbackList.h"
#include "velto/ui/Selectable.h"

namespace velto::ui {

// A handle in a track that shows, and sets, how far a view is scrolled. The handle is dragged
// without jumping; a press on the track pages towards the press.
class Scrollbar : public Selectable, public DragHandler {
 public:
  static void Describe(Class<Scrollbar>& c);

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  class ChangeEvent final : public CallbackListOf<float> {
   public:
    static void Describe(Class<ChangeEvent>& c) { DescribeList(c); }
  };

  // From 0 to 1.
  float GetValue() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  // For the scroll view that drives the bar: moves it without firing onValueChanged.
  void SetValueSilently(float value) { Set(value, false); }
  // The handle's share of the track, from 0 to 1.
  float GetSize() const { return size_; }
  void SetSize(float size);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  RectTransform* GetHandle() const { return handle_.Get(); }
  void SetHandle(RectTransform* handle);
  ChangeEvent& GetChangeEvent() const { return *changeEvent_; }
  int GetAxis() const { return direction_ >= Direction::BottomToTop; }

  void OnEnabled() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 private:
  void Set(float value, bool notify);
  void ShowValue();
  bool IsReversed() const;
  // Where the handle's low end lies along the track, as a fraction of the room it moves in.
  float GetPlace() const;
  // Where along the track the pointer is, from its low end, in units of the track.
  std::optional<float> Locate(const PointerEventData& event) const;
  RectTransform* GetTrack() const;

  Handle<RectTransform> handle_;
  Ref<ChangeEvent> changeEvent_ = Make<ChangeEvent>();
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  float size_ = 0.2f;
  // How far from the handle's low end it was grabbed, along the track.
  float grabOffset_ = 0;
  bool isDragging_ = false;
};

VELTO_ENUM(Scrollbar::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

}  // namespace velto::ui
