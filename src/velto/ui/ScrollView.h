#pragma once

#include "velto/ui/CallbackList.h"
#include "velto/ui/PointerHandlers.h"
#include "velto/ui/Scrollbar.h"
#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

// Shows a part of a larger content rectangle through a viewport. The player drags it, flings it
// and turns the wheel over it; past an end it gives way and springs back, or stops.
//
// Every move of the content goes through SetContentAnchoredPosition, which a derived view may
// override. The view moves in its late step, in real time, so a paused game's menus still scroll.
// There it also notices what others did to the content, tells onValueChanged once and sets its
// bars.
class ScrollView : public UIBehaviour, public DragHandler, public ScrollHandler {
 public:
  static void Describe(Class<ScrollView>& c);

  enum class MovementType { Unrestricted, Elastic, Clamped };

  // Tells the normalised position.
  class ChangeEvent final : public CallbackListOf<Vector2> {
   public:
    static void Describe(Class<ChangeEvent>& c) { DescribeList(c); }
  };

  RectTransform* GetContent() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // Its own rectangle while none is set.
  RectTransform* GetViewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform& GetViewRect() const;

  Scrollbar* GetHorizontalScrollbar() const { return horizontalBar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* bar) { SetBar(0, bar); }
  Scrollbar* GetVerticalScrollbar() const { return verticalBar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* bar) { SetBar(1, bar); }

  // 0 at the left and bottom ends, 1 at the right and top ones, beyond them past the ends.
  Vector2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

  Vector2 GetVelocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity);
  void StopMovement() { velocity_ = {}; }
  ChangeEvent& GetChangeEvent() const { return *changeEvent_; }

  // The one way that the view moves its content.
  virtual void SetContentAnchoredPosition(Vector2 position);

  void OnPotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // About how many seconds an elastic view takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed that a flung view keeps after a second.
  float decelerationRate = 0.135f;
  // Units per notch of the wheel.
  float scrollSensitivity = 1;

 protected:
  // Whether this view is dragged, and by which pointer.
  bool IsDragging() const { return dragPointer_ != kNoPointer; }
  // Whether another pointer than this event's drags the view; only the first one does.
  bool IsDraggedByOther(const PointerEventData& event) const {
    return IsDragging() && event.pointerId != dragPointer_;
  }

 private:
  static constexpr int kNoPointer = -2;

  // The viewport and the content in the space of the content's parent, where its anchored
  // position lives.
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 GetSize() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  struct Geometry {
    Bounds view;
    // Shorter content counts as long as the view, grown away from its pivot.
    Bounds content;
    bool operator==(const Geometry&) const = default;
  };
  std::optional<Geometry> Measure() const;
  // How far the content must move to be back within its ends, after it moved by delta.
  Vector2 GetOffset(const Geometry& geometry, Vector2 delta) const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  std::optional<Vector2> PointerInContentSpace(const PointerEventData& event) const;
  void SetNormalizedAlong(int axis, float value);
  void SetBar(int axis, Scrollbar* bar);
  void Coast(const Geometry& geometry, float seconds);
  void FollowDrag(float seconds);
  void ShowChanges();
  void ShowOnBars(const Geometry& geometry);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Handle<Scrollbar> horizontalBar_;
  Handle<Scrollbar> verticalBar_;
  Callback<void(float)> barListeners_[2];
  Ref<ChangeEvent> changeEvent_ = Make<ChangeEvent>();
  Vector2 velocity_;
  // Where the drag began, of the pointer and of the content.
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  int dragPointer_ = kNoPointer;
  // As the late step last saw it.
  std::optional<Geometry> shown_;
  Vector2 shownPosition_;
  // Whether the bars show what the late step last saw: a new bar, or one set while the view was
  // off, may not.
  bool barsShown_ = false;
  Vector2 lastFramePosition_;
};

VELTO_ENUM(ScrollView::MovementType, Unrestricted, Elastic, Clamped);

}  // namespace velto::ui
