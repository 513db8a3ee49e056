/*
 * Keeps a rectangle laid out against its parent's. Changes to anchors, pivot or size end in
 * Arrange, which finds the anchors' box in the parent's rectangle, places the pivot by it and
 * derives rect_. If rect_ differs, AnnounceResize arranges the children and then tells the
 * behaviours, so a change runs down the tree until rectangles stay the same. A bare move skips
 * that, and OnLocalPositionSet turns a plain transform's position back into an anchored one.
 */
#include "velto/ui/RectTransform.h"

#include "velto/ui/Canvas.h"
#include "velto/ui/UIBehaviour.h"

namespace velto {
namespace {

// A rectangle from (-50, -50) with size (100, 100) and the fraction (0.5, 1) give (0, 50).
Vector2 PointIn(const Rect& rect, Vector2 fraction) {
  return rect.GetMin() + rect.GetSize() * fraction;
}

std::vector<Vector3> ToList(const std::array<Vector3, 4>& corners) {
  return {corners.begin(), corners.end()};
}

}  // namespace

void RectTransform::Describe(Class<RectTransform>& c) {
  using T = RectTransform;
  constexpr Access kBoth = Stored | Script | Plain;
  // These are computed from the stored properties, so saving them too would be redundant.
  constexpr Access kPlain = Script | Plain;
  c.Base<Transform>()
      .Property("anchorMin", &T::GetAnchorMin, &T::SetAnchorMin, kBoth)
      .Property("anchorMax", &T::GetAnchorMax, &T::SetAnchorMax, kBoth)
      .Property("pivot", &T::GetPivot, &T::SetPivot, kBoth)
      .Property("sizeDelta", &T::GetSizeDelta, &T::SetSizeDelta, kBoth)
      .Property("anchoredPosition", &T::GetAnchoredPosition, &T::SetAnchoredPosition, kBoth)
      .Property("anchoredPosition3D", &T::GetAnchoredPosition3D, &T::SetAnchoredPosition3D, kPlain)
      .Property("offsetMin", &T::GetOffsetMin, &T::SetOffsetMin, kPlain)
      .Property("offsetMax", &T::GetOffsetMax, &T::SetOffsetMax, kPlain)
      .Property("rect", &T::GetRect)
      .Method("GetLocalCorners", [](T& self) { return ToList(self.GetLocalCorners()); })
      .Method("GetWorldCorners", [](T& self) { return ToList(self.GetWorldCorners()); })
      .Doc("Bottom left, top left, top right, bottom right.")
      .Method("SetSize(axis, size)", &T::SetSize)
      .Method("AttachToEdge(edge, inset, size)", &T::AttachToEdge)
      .Method("Stretch", &T::Stretch)
      .Doc("Makes it cover its parent.");
}

RectTransform& RectTransform::Of(const Component& component) {
  RectTransform* rect = Cast<RectTransform>(&component.GetTransform());
  Require(rect, "\"{0}\" has no rect transform", component.GetName());
  return *rect;
}

// The rectangle follows from the anchors, the pivot, the size delta and the parent's rectangle, and
// each of those arranges it again when it changes, so a move leaves it as it is.
[[gnu::hot]] void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (anchoredPosition_ == position) return;
  anchoredPosition_ = position;
  // Before the first Arrange, rect_ is just its default, so the first position needs the full
  // layout.
  if (isPlaced_) {
    Place(GetAnchorBox());
  } else {
    Arrange();
  }
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  // The z goes first, because Place reads it back from the local position.
  PlaceAt({Vector2(GetLocalPosition()), position.z});
  SetAnchoredPosition(Vector2(position));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Vector2 min = rect_.GetMin();
  const Vector2 max = rect_.GetMax();
  return {{{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::SetSize(RectAxis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // The size is the box plus the delta, so a width of 100 in a box 300 wide needs a delta of -200.
  delta[i] = size - GetAnchorBox().GetSize()[i];
  SetSizeDelta(delta);
}

void RectTransform::AttachToEdge(RectEdge edge, float inset, float size) {
  // The comparisons serve as numbers: axis 1 is vertical, and a far edge puts both anchors at 1.
  const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom;
  const bool isFarEdge = edge == RectEdge::Top || edge == RectEdge::Right;
  anchorMin_[axis] = anchorMax_[axis] = isFarEdge;
  sizeDelta_[axis] = size;
  // For the right edge, inset 10, size 50 and pivot 0.5 give -10 - 50 + 25 = -35, so the rectangle
  // spans -60 to -10 from that edge.
  anchoredPosition_[axis] = (isFarEdge ? -inset - size : inset) + size * pivot_[axis];
  Arrange();
}

void RectTransform::Stretch() {
  anchorMin_ = Vector2(0);
  anchorMax_ = Vector2(1);
  SetOffsets({}, {});
}

[[gnu::hot]] void RectTransform::OnChildrenChanged() { Canvas::InvalidateAround(GetSceneObject()); }

// The position that a plain transform hands over counts from the anchors, so that a new rectangle
// starts at its anchors wherever its parent's pivot is.
void RectTransform::OnLocalPositionSet() {
  if (isPlaced_) {
    // The reverse of Place. The rectangle does not depend on the position, so nothing is arranged.
    anchoredPosition_ = Vector2(GetLocalPosition()) - PointIn(GetAnchorBox(), pivot_);
  } else {
    anchoredPosition_ = Vector2(GetLocalPosition());
    Arrange();
  }
}

void RectTransform::OnParentSet(bool keptWorldPose) {
  if (keptWorldPose) {
    // Takes up the difference between the new parent's box and the old size, so Arrange arrives at
    // the size it had.
    sizeDelta_ = rect_.GetSize() - GetAnchorBox().GetSize();
    OnLocalPositionSet();
  }
  Arrange();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  if (field == value) return;
  field = value;
  Arrange();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  sizeDelta_ = max - min;
  // The reverse of GetOffsetMin. Offsets of 10 and -10 with pivot 0.5 give a delta of -20 and a
  // position of 0, an even margin of 10.
  anchoredPosition_ = min + sizeDelta_ * pivot_;
  Arrange();
}

[[gnu::hot]] Rect RectTransform::GetAnchorBox() const {
  const RectTransform* parent = Cast<RectTransform>(GetParent());
  // Without a rectangular parent the box is empty, and the size delta alone makes the size.
  if (!parent) return {};
  return Rect::FromMinMax(PointIn(parent->rect_, anchorMin_), PointIn(parent->rect_, anchorMax_));
}

void RectTransform::Arrange() {
  isPlaced_ = true;
  const Rect box = GetAnchorBox();
  Place(box);
  const Vector2 size = box.GetSize() + sizeDelta_;
  // The pivot is the local origin: a width of 200 with pivot 0.25 runs from -50 to 150.
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Stored before it is announced, because the children read their parent's rect_.
  if (std::exchange(rect_, rect) != rect) AnnounceResize();
}

[[gnu::hot]] void RectTransform::Place(const Rect& anchorBox) {
  PlaceAt({PointIn(anchorBox, pivot_) + anchoredPosition_, GetLocalPosition().z});
}

void RectTransform::AnnounceResize() {
  // Children come first, so a behaviour's OnRectResized finds them already arranged.
  for (SceneObject* child : GetSceneObject().GetChildren()) {
    if (auto* rect = Cast<RectTransform>(&child->GetTransform())) rect->Arrange();
  }
  for (Component* component : GetSceneObject().GetComponents()) {
    auto* behaviour = Cast<ui::UIBehaviour>(component);
    if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnRectResized();
  }
}

}  // namespace velto
