/*
 * Moves a content rectangle behind a view by drag, wheel, scroll bar and momentum. Measure puts
 * both boxes in the space of the content's parent, and GetOffset tells how far the content must
 * move to cover the view again; the rest builds on these two. Input moves the content at once
 * through SetContentAnchoredPosition. The late step then takes the drag's speed or coasts, and
 * finally ShowChanges compares with what was last shown, sets the bars and raises the change
 * event. One pointer at a time, kept in dragPointer_, drags the view.
 */
#include "velto/ui/ScrollView.h"

#include <cmath>

#include "velto/scene/Time.h"
#include "velto/ui/RectTransformUtility.h"
#include "velto/ui/Scrollbar.h"

namespace velto::ui {
namespace {

// Its late step comes before the others', which see where the content is this frame.
constexpr int kBeforeOtherLateHooks = -900;
// A coasting view stops below this speed, in units a second.
constexpr float kStopSpeed = 1;
// How stiffly a pulled view resists: it gives way less the further it is pulled.
constexpr float kRubberStiffness = 0.55f;
// A view springing back is home when it is this close, in units, and this slow, in units a second.
constexpr float kSpringSettleDistance = 0.1f;
constexpr float kSpringSettleSpeed = 5;
// The drag's speed follows the last frames, so a release coasts at what the finger did last.
constexpr float kDragSpeedFollowRate = 10;
// Positions this close to an end, in units or as a share of the hidden length, are at that end.
constexpr float kEndSnapUnits = 0.001f;
constexpr float kEndSnapShare = 1e-6f;

// How far a view pulled past its end by `over` shows it, never more than its length.
float Rubber(float over, float viewLength) {
  // Written as a negation so that a NaN length also ends here, before the division.
  if (!(viewLength > 0)) return 0;
  // Nears the view's length without reaching it, and keeps the sign. In a view 100 long, a pull of
  // 100 shows as (1 - 1 / 1.55) * 100, about 35.5.
  return (1 - 1 / (std::fabs(over) * kRubberStiffness / viewLength + 1)) * viewLength * Sign(over);
}

// Advances a critically damped spring towards 0 by `seconds`, settling in about `smoothSeconds`.
void Spring(float& distance, float& speed, float smoothSeconds, float seconds) {
  // No time to settle in means a jump home, and spares the division below a zero.
  if (!(smoothSeconds > 0)) {
    distance = speed = 0;
    return;
  }
  // The exact solution of the spring's motion, not a step-wise estimate, so the frame rate does
  // not alter the path. Distance 10 at rest, with 0.1 to settle and a step of 0.05, has stiffness
  // 20, decay 0.368 and push 10: the distance becomes 7.36 and the speed -73.6.
  const float stiffness = 2 / smoothSeconds;
  const float decay = std::exp(-stiffness * seconds);
  const float push = (speed + stiffness * distance) * seconds;
  distance = (distance + push) * decay;
  speed = (speed - stiffness * push) * decay;
  // Both must be small, since a view that passes its end at speed is not home yet.
  if (std::fabs(distance) < kSpringSettleDistance && std::fabs(speed) < kSpringSettleSpeed) {
    distance = speed = 0;
  }
}

}  // namespace

void ScrollView::Describe(Class<ScrollView>& c) {
  using T = ScrollView;
  constexpr Access kBoth = Stored | Script;
  c.Base<UIBehaviour>()
      .Order(kBeforeOtherLateHooks)
      .Property("content", &T::GetContent, &T::SetContent, kBoth)
      .Property("viewport", &T::GetViewport, &T::SetViewport, kBoth)
      .Doc("Its own rectangle while none is set.")
      .Field("horizontal", &T::horizontal)
      .Field("vertical", &T::vertical)
      .Field("movementType", &T::movementType)
      .Field("elasticity", &T::elasticity)
      .Doc("About how many seconds an elastic view takes to spring back.")
      .Field("inertia", &T::inertia)
      .Field("decelerationRate", &T::decelerationRate)
      .Doc("The share of its speed that a flung view keeps after a second.")
      .Field("scrollSensitivity", &T::scrollSensitivity)
      .Doc("Units per notch of the wheel.")
      .Property("horizontalScrollbar", &T::GetHorizontalScrollbar, &T::SetHorizontalScrollbar,
                kBoth)
      .Property("verticalScrollbar", &T::GetVerticalScrollbar, &T::SetVerticalScrollbar, kBoth)
      .Property("normalizedPosition", &T::GetNormalizedPosition, &T::SetNormalizedPosition)
      .Doc("0 at the left and bottom ends, 1 at the right and top ones.")
      .Property("horizontalNormalizedPosition", &T::GetHorizontalNormalizedPosition,
                &T::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &T::GetVerticalNormalizedPosition,
                &T::SetVerticalNormalizedPosition)
      .Property("velocity", &T::GetVelocity, &T::SetVelocity)
      .Property("onValueChanged", &T::GetChangeEvent)
      .Method("StopMovement", &T::StopMovement);
}

RectTransform& ScrollView::GetViewRect() const {
  return viewport_ ? *viewport_ : GetRectTransform();
}

// Empty without a content or a parent for it, and the callers then leave the view alone. The
// parent's space is used because a shift measured there can be added to the content's position.
std::optional<ScrollView::Geometry> ScrollView::Measure() const {
  if (!content_) return std::nullopt;
  const Transform* parent = content_->GetParent();
  if (!parent) return std::nullopt;
  const RectTransform& view = GetViewRect();
  Geometry geometry;
  if (parent == &view) {
    // The usual case, kept in local terms so that long lists lose no precision.
    geometry.view = {view.GetRect().GetMin(), view.GetRect().GetMax()};
    const Vector2 place(content_->GetLocalPosition());
    const Vector2 scale(content_->GetLocalScale());
    const Vector2 a = place + content_->GetRect().GetMin() * scale;
    const Vector2 b = place + content_->GetRect().GetMax() * scale;
    // A negative scale swaps the corners, so they are sorted again.
    geometry.content = {glm::min(a, b), glm::max(a, b)};
  } else {
    const auto inParent = [&](const RectTransform& rect) {
      // Starts inside out, so the first corner replaces both limits. The result is the upright box
      // around the four corners.
      Bounds bounds{Vector2(INFINITY), Vector2(-INFINITY)};
      for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector2 point(parent->InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
      }
      return bounds;
    };
    geometry.view = inParent(view);
    geometry.content = inParent(*content_);
  }
  // Content shorter than the view is treated as if it filled it, growing about its pivot. With a
  // view of 100, a content of 40 and pivot 1, min drops by 60 and max stays, so the content's top
  // is held at the view's top.
  const Vector2 excess = geometry.view.GetSize() - geometry.content.GetSize();
  const Vector2 pivot = content_->GetPivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(excess[axis] > 0)) continue;
    geometry.content.min[axis] -= excess[axis] * pivot[axis];
    geometry.content.max[axis] += excess[axis] * (1 - pivot[axis]);
  }
  return geometry;
}

// The correction for the content after a shift by delta, zero on an axis where it still covers the
// view or does not scroll. With the view at 0 to 100, the content at -50 to 150 and a delta of 70,
// min becomes 20 and the offset -20.
Vector2 ScrollView::GetOffset(const Geometry& geometry, Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float min = geometry.content.min[axis] + delta[axis];
    const float max = geometry.content.max[axis] + delta[axis];
    if (min > geometry.view.min[axis]) {
      offset[axis] = geometry.view.min[axis] - min;
    } else if (max < geometry.view.max[axis]) {
      offset[axis] = geometry.view.max[axis] - max;
    }
  }
  return offset;
}

Vector2 ScrollView::GetNormalizedPosition() const {
  const std::optional<Geometry> geometry = Measure();
  if (!geometry) return {};
  const Bounds& view = geometry->view;
  const Bounds& content = geometry->content;
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content.GetSize()[axis] - view.GetSize()[axis];
    if (!(hidden > 0)) {
      // Short content: the top end vertically while its top is not above the view's; the left
      // end horizontally while its left is not left of the view's.
      position[axis] = axis == 0 ? content.min.x < view.min.x : content.max.y <= view.max.y;
      continue;
    }
    // The length hidden before the view's start. With the view at 0 to 100 and the content at -50
    // to 150, 50 of 100 hidden units give 0.5. A view pulled past its end gives less than 0 or
    // more than 1.
    const float shown = view.min[axis] - content.min[axis];
    // Rounding grows with the content, so the share takes over above 1000 hidden units: at 10000
    // the snap is 0.01.
    const float snap = std::max(kEndSnapUnits, hidden * kEndSnapShare);
    if (std::fabs(shown) <= snap) {
      position[axis] = 0;
    } else if (std::fabs(shown - hidden) <= snap) {
      position[axis] = 1;
    } else {
      position[axis] = shown / hidden;
    }
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAlong(0, position.x);
  // Moving the content along the first axis may end this view's life.
  if (IsAlive()) SetNormalizedAlong(1, position.y);
}

void ScrollView::SetNormalizedAlong(int axis, float value) {
  const std::optional<Geometry> geometry = Measure();
  if (!geometry || !std::isfinite(value)) return;
  const float hidden = geometry->content.GetSize()[axis] - geometry->view.GetSize()[axis];
  // The reverse of GetNormalizedPosition: with the view's min at 0, 100 hidden units and a value
  // of 0.5, the content's min belongs at -50. The difference is added to the anchored position,
  // which counts from the anchors and not from the box.
  const float min = geometry->view.min[axis] - value * std::max(hidden, 0.0f);
  const float delta = min - geometry->content.min[axis];
  // Returns before the velocity is cleared, so setting the place it already has does not stop a
  // coasting view.
  if (!(std::fabs(delta) > 0)) return;
  // A place that a script or a bar sets stops the view's motion along that axis.
  velocity_[axis] = 0;
  Vector2 position = content_->GetAnchoredPosition();
  position[axis] += delta;
  SetContentAnchoredPosition(position);
}

void ScrollView::SetVelocity(Vector2 velocity) {
  if (IsFinite(velocity)) velocity_ = velocity;
}

void ScrollView::SetBar(int axis, Scrollbar* bar) {
  Handle<Scrollbar>& slot = axis == 0 ? horizontalBar_ : verticalBar_;
  Callback<void(float)>& listener = barListeners_[axis];
  // Made once per axis and kept, because removing it from the old bar takes the same callback that
  // was added. It holds a handle, so a bar that outlives the view does nothing.
  if (!listener) {
    listener = [view = Handle<ScrollView>(this), axis](float value) {
      if (view) view->SetNormalizedAlong(axis, value);
    };
  }
  if (slot) slot->GetChangeEvent().RemoveListener(listener);
  slot = bar;
  if (bar) bar->GetChangeEvent().AddListener(listener);
  // Has the next late step fill the new bar even if the content has not moved.
  barsShown_ = false;
}

// Drag, wheel, bars and coasting all move the content through here. A position that is not finite
// is dropped whole, and an axis that does not scroll keeps its place whatever was asked.
void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  if (!content_ || !IsFinite(position)) return;
  if (!horizontal) position.x = content_->GetAnchoredPosition().x;
  if (!vertical) position.y = content_->GetAnchoredPosition().y;
  if (position != content_->GetAnchoredPosition()) content_->SetAnchoredPosition(position);
}

std::optional<Vector2> ScrollView::PointerInContentSpace(const PointerEventData& event) const {
  const Transform* parent = content_ ? content_->GetParent() : nullptr;
  if (!parent) return std::nullopt;
  // Meets the view's plane, not the content's, with the camera of the press, so the mapping does
  // not change when the pointer leaves the canvas.
  const std::optional<Vector3> world = RectTransformUtility::ScreenPointToWorldPoint(
      GetViewRect(), event.position, event.GetPressCamera());
  if (!world) return std::nullopt;
  return Vector2(parent->InverseTransformPoint(*world));
}

void ScrollView::OnPotentialDrag(PointerEventData& /*event*/) {
  // A touch halts a coasting view at once, but a second finger does not disturb a running drag.
  if (!IsDragging()) velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  if (IsDragging() || !IsActiveAndEnabled() || !content_) return;
  const std::optional<Vector2> pointer = PointerInContentSpace(event);
  if (!pointer) return;
  // Recorded after the checks, so a drag that could not begin leaves OnDrag ignoring its pointer.
  dragPointer_ = event.pointerId;
  dragStartPointer_ = *pointer;
  dragStartContent_ = content_->GetAnchoredPosition();
  velocity_ = {};
}

void ScrollView::OnDrag(PointerEventData& event) {
  if (event.pointerId != dragPointer_ || !IsActiveAndEnabled()) return;
  const std::optional<Vector2> pointer = PointerInContentSpace(event);
  const std::optional<Geometry> geometry = Measure();
  if (!pointer || !geometry) return;
  const Vector2 now = content_->GetAnchoredPosition();
  // Counts from the start of the drag, not from the last event, so the resistance past an end does
  // not add up and the content comes back to the finger.
  Vector2 position = dragStartContent_ + (*pointer - dragStartPointer_);
  const Vector2 offset = GetOffset(*geometry, position - now);
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has put the content at its end, and this lets it out again by the damped
      // amount. Pulled 50 past the end of a view 100 long, the offset is -50, Rubber gives about
      // -21.6, and the content rests 21.6 past the end.
      if (offset[axis] != 0) position[axis] -= Rubber(offset[axis], geometry->view.GetSize()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  if (event.pointerId == dragPointer_) dragPointer_ = kNoPointer;
}

// A wheel turned up shows what is above, or to the left in a view that only scrolls sideways.
void ScrollView::OnScroll(PointerEventData& event) {
  const std::optional<Geometry> geometry = IsActiveAndEnabled() ? Measure() : std::nullopt;
  if (!geometry) return;
  // The content moves against the wheel vertically: one notch up lowers it and uncovers what is
  // above.
  Vector2 delta(event.scrollDelta.x, -event.scrollDelta.y);
  if (horizontal && !vertical) {
    const Vector2 wheel = event.scrollDelta;
    // A view that scrolls one way takes the stronger of the wheel's two directions, so a plain
    // wheel also works sideways.
    delta = {std::fabs(wheel.y) > std::fabs(wheel.x) ? wheel.y : wheel.x, 0};
  } else if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) {
    delta = {0, delta.x};
  }
  delta *= scrollSensitivity;
  Vector2 position = content_->GetAnchoredPosition() + delta;
  // An elastic view may go past its end here, and Coast springs it back.
  if (movementType == MovementType::Clamped) {
    position += GetOffset(*geometry, position - content_->GetAnchoredPosition());
  }
  SetContentAnchoredPosition(position);
}

// What changed while it was off is told at its next late step, with what changes until then.
void ScrollView::OnEnabled() {
  UIBehaviour::OnEnabled();
  barsShown_ = false;
}

// Forgets the drag and the speed, so that the view is at rest when it is enabled again.
void ScrollView::OnDisabled() {
  dragPointer_ = kNoPointer;
  velocity_ = {};
  UIBehaviour::OnDisabled();
}

void ScrollView::OnLateFrame() {
  // Unscaled, so that scrolling goes on while the game's time is slowed or stopped.
  const float seconds = Time::GetUnscaledDeltaTime();
  const std::optional<Geometry> geometry = Measure();
  if (!geometry) return;
  if (IsDragging()) {
    FollowDrag(seconds);
  } else {
    Coast(*geometry, seconds);
  }
  // Moving the content above may have destroyed this view.
  if (IsAlive()) ShowChanges();
}

void ScrollView::FollowDrag(float seconds) {
  if (!inertia || !(seconds > 0)) return;
  // ShowChanges stored the last position at the end of the previous late step, so this is the
  // speed over one frame.
  const Vector2 speed = (content_->GetAnchoredPosition() - lastFramePosition_) / seconds;
  // A frame of 0.02 seconds blends in a fifth: from 0 towards 500 the velocity becomes 100.
  velocity_ = Lerp(velocity_, speed, Clamp01(seconds * kDragSpeedFollowRate));
}

void ScrollView::Coast(const Geometry& geometry, float seconds) {
  const Vector2 offset = GetOffset(geometry, {});
  if (offset == Vector2() && velocity_ == Vector2()) return;
  const Vector2 start = content_->GetAnchoredPosition();
  Vector2 position = start;
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity_[axis];
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (movementType == MovementType::Elastic && offset[axis] != 0) {
      // The spring works on the distance from home, the offset reversed. At position 20 with
      // offset -20 the distance is 20, and once that has shrunk to 14 the position is 20 - 20 + 14
      // = 14.
      float distance = -offset[axis];
      Spring(distance, speed, elasticity, seconds);
      position[axis] = start[axis] + offset[axis] + distance;
    } else if (inertia) {
      // The power makes the slowing independent of the frame rate: a rate of 0.25 keeps half the
      // speed after half a second.
      speed *= std::pow(decelerationRate, seconds);
      if (!(std::fabs(speed) >= kStopSpeed)) speed = 0;
      position[axis] += speed * seconds;
    } else {
      speed = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    // An axis that reaches its end loses its speed, or it would go on pushing against the end in
    // later frames.
    const Vector2 back = GetOffset(geometry, position - start);
    for (int axis = 0; axis < 2; ++axis) {
      if (back[axis] != 0) velocity_[axis] = 0;
    }
    position += back;
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::ShowChanges() {
  // Measured anew, since the content may have moved since the late step began.
  const std::optional<Geometry> geometry = Measure();
  if (!geometry) return;
  const Vector2 position = content_->GetAnchoredPosition();
  // Stored before the early return, because FollowDrag needs it after an unchanged frame too.
  lastFramePosition_ = position;
  const bool wasShown = shown_.has_value();
  const bool changed = !wasShown || *shown_ != *geometry || shownPosition_ != position;
  if (!changed && barsShown_) return;
  // All state is stored before the listeners run, so a listener that scrolls the view is compared
  // with this frame at the next late step.
  shown_ = geometry;
  shownPosition_ = position;
  barsShown_ = true;
  ShowOnBars(*geometry);
  // The first showing and a mere refill of the bars raise no event.
  if (wasShown && changed) changeEvent_->Invoke(GetNormalizedPosition());
}

// The bars are set silently: a bar reads at most 1, and its listener would pull back a view that
// is past its end.
void ScrollView::ShowOnBars(const Geometry& geometry) {
  const Vector2 offset = GetOffset(geometry, {});
  const Vector2 position = GetNormalizedPosition();
  Scrollbar* bars[] = {horizontalBar_.Get(), verticalBar_.Get()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    const float length = geometry.content.GetSize()[axis];
    // The bar's handle shrinks while the view is pulled past an end: 100 of 400 units is 0.25, and
    // pulled 20 past it is 80 / 400 = 0.2.
    const float shown = geometry.view.GetSize()[axis] - std::fabs(offset[axis]);
    bars[axis]->SetSize(length > 0 ? Clamp01(shown / length) : 1);
    bars[axis]->SetValueSilently(position[axis]);
  }
}

}  // namespace velto::ui
