#pragma once

#include <array>

#include "velto/core/Rect.h"
#include "velto/scene/Transform.h"

namespace velto {

enum class RectAxis { Horizontal, Vertical };
VELTO_ENUM(RectAxis, Horizontal, Vertical);

enum class RectEdge { Left, Right, Top, Bottom };
VELTO_ENUM(RectEdge, Left, Right, Top, Bottom);

// A transform that is also a rectangle, placed relative to its parent's rectangle; y is up.
//
// Anchors are fractions of the parent's rectangle. The size is that of the box between the anchors
// plus the size delta. The pivot, a fraction of its own rectangle, is the local origin, and lies at
// the anchored position from the like point of the anchors' box.
class RectTransform final : public Transform {
 public:
  static void Describe(Class<RectTransform>& c);

  // The rectangle of the component's scene object; raises an Error when it has none.
  static RectTransform& Of(const Component& component);

  Vector2 GetAnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
  Vector2 GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
  Vector2 GetPivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
  Vector2 GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 delta) { Change(sizeDelta_, delta); }
  Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position);
  // With the local z.
  Vector3 GetAnchoredPosition3D() const { return {anchoredPosition_, GetLocalPosition().z}; }
  void SetAnchoredPosition3D(Vector3 position);

  // From the lower left anchor to the lower left corner, and the same for the upper right.
  Vector2 GetOffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
  Vector2 GetOffsetMax() const { return GetOffsetMin() + sizeDelta_; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }

  // In local space.
  const Rect& GetRect() const { return rect_; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Sets the size whatever the anchors are.
  void SetSize(RectAxis axis, float size);
  // Anchors it to one edge of the parent, so far inside it and of this size.
  void AttachToEdge(RectEdge edge, float inset, float size);
  // Makes it cover its parent.
  void Stretch();

  void OnCreated() override { Arrange(); }
  void OnChildrenChanged() override;

 private:
  void OnLocalPositionSet() override;
  void OnParentSet(bool keptWorldPose) override;

  void Change(Vector2& field, Vector2 value);
  void SetOffsets(Vector2 min, Vector2 max);
  // The box between the anchors, in the parent's space.
  Rect GetAnchorBox() const;
  void Arrange();
  // Sets the local position from the anchors' box, the pivot and the anchored position.
  void Place(const Rect& anchorBox);
  void AnnounceResize();

  Vector2 anchorMin_{0.5f};
  Vector2 anchorMax_{0.5f};
  Vector2 pivot_{0.5f};
  Vector2 sizeDelta_{100};
  Vector2 anchoredPosition_;
  Rect rect_{-50, -50, 100, 100};
  bool isPlaced_ = false;
};

}  // namespace velto
