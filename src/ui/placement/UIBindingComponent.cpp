/*
 * Moves UI elements over points of the world. Both components take the same path: from world point
 * to screen point through the camera that views the world, then to a local point of a UI rectangle
 * through the UI camera. UIBindingComponent works in the late step and can also hide, scale and
 * order its element; HudHanger only moves its label. Cameras found at the start are tested again
 * before use.
 */
#include "ui/placement/UIBindingComponent.h"

#include <cmath>

#include "velto/core/Log.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RectTransformUtility.h"

using namespace velto;

namespace {

constexpr const char* kUICameraPath = "UI/UICamera";
constexpr const char* kUICanvasPath = "UI/Canvas";

template <class T>
T* FindOn(const char* path, std::string_view who) {
  SceneObject* object = SceneObject::Find(path);
  T* found = object ? object->GetComponent<T>() : nullptr;
  // A missing object and a missing component end alike: an error in the log and null, which the
  // callers store and test later.
  if (!found) Log::Error("[{0}] Can't find \"{1}\".", who, path);
  return found;
}

// The point of the rectangle under the screen point, or the origin when the ray misses its plane.
Vector2 UnderScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  return RectTransformUtility::ScreenPointToLocalPoint(rect, screenPoint, camera)
      .value_or(Vector2());
}

}  // namespace

void UIBindingComponent::Describe(Class<UIBindingComponent>& c) {
  using T = UIBindingComponent;
  c.Base<ScriptBehaviour>()
      .Doc("Keeps a UI element over a point of the world.")
      .Field("uiRect", &T::uiRect, Stored)
      .Field("uiCamera", &T::uiCamera, Stored)
      .Field("uiBaseScale", &T::uiBaseScale, Stored)
      .Field("target", &T::target)
      .Field("targetOffset", &T::targetOffset)
      .Field("targetCamera", &T::targetCamera)
      .Field("container", &T::container)
      .Field("offset", &T::offset)
      .Field("sortEnabed", &T::sortEnabed)
      .Doc("Orders the container's bound elements so that nearer targets are drawn on top.")
      .Field("scaleRatio", &T::scaleRatio)
      .Field("scaleDistance", &T::scaleDistance)
      .Field("scaleMinDistance", &T::scaleMinDistance)
      .Field("scaleMaxDistance", &T::scaleMaxDistance)
      .Field("scaleTarget", &T::scaleTarget)
      .Field("canvas", &T::canvas, Stored)
      .Method("SetTarget(transform)", &T::SetTarget)
      .Method("SetTargetOffset(x, y, z)", &T::SetTargetOffset)
      .Method("SetTargetCamera(camera)", &T::SetTargetCamera)
      .Method("SetContainer(rect)", &T::SetContainer)
      .Method("SetOffset(x, y)", &T::SetOffset);
}

void UIBindingComponent::OnCreated() {
  uiRect = Cast<RectTransform>(&GetTransform());
  uiCamera = FindOn<Camera>(kUICameraPath, "UIBinding");
  // Taken once, before any scaling, so that ScaleByDistance starts from the same scale each time
  // and its factors don't compound.
  uiBaseScale = GetTransform().GetLocalScale();
  canvas = &GetSceneObject().GetOrAddComponent<CanvasGroup>();
}

void UIBindingComponent::OnLateFrame() {
  if (!canvas) return;
  if (!target || !targetCamera || !container) {
    canvas->SetAlpha(0);
    return;
  }
  // Compares world z alone, whatever way the camera faces, so it fits a camera that looks along
  // +z.
  const bool inFront = target->GetPosition().z > targetCamera->GetTransform().GetPosition().z;
  canvas->SetAlpha(target->GetSceneObject().IsActiveSelf() && inFront ? 1 : 0);
  if (!uiCamera) return;
  Place();
  if (scaleTarget) ScaleByDistance();
  if (sortEnabed) SortByDepth();
}

void UIBindingComponent::Place() {
  const Vector3 screen = targetCamera->WorldToScreenPoint(target->GetPosition() + targetOffset);
  const Vector2 point = UnderScreenPoint(*container, Vector2(screen), uiCamera.Get());
  // The point is in the container's local space, so it fits as a local position when the element
  // is the container's direct child.
  GetTransform().SetLocalPosition({point + offset, 0});
}

// The bounds are two tests in turn, so bounds that cross give the maximum.
void UIBindingComponent::ScaleByDistance() {
  const float targetZ = target->GetPosition().z;
  const float referenceZ = scaleTarget->GetPosition().z;
  scaleDistance = std::fabs(targetZ - referenceZ);
  float distance = scaleDistance;
  if (distance < scaleMinDistance) distance = scaleMinDistance;
  if (distance > scaleMaxDistance) distance = scaleMaxDistance;
  // With minimum 5, maximum 20 and ratio 0.02, a target at z 30 and a reference at z 20 are 10
  // apart: the change is 0.1 and the factor 0.9. A target at z 10 gives 1.1. With these bounds a
  // distance of 5 or less gives 1.
  const float change = (distance - scaleMinDistance) * scaleRatio;
  const float factor = targetZ > referenceZ ? 1 - change : 1 + change;
  GetTransform().SetLocalScale(uiBaseScale * factor);
}

void UIBindingComponent::SortByDepth() {
  const float depth = target->GetLocalPosition().z;
  int farther = 0;
  for (const UIBindingComponent* other :
       container->GetSceneObject().GetComponentsInChildren<UIBindingComponent>()) {
    // The count of farther targets becomes the sibling index: local depths 30, 20 and 10 give 0, 1
    // and 2, and later siblings are drawn on top. The strict comparison leaves this element itself
    // out.
    if (other->target && other->target->GetLocalPosition().z > depth) ++farther;
  }
  GetTransform().SetSiblingIndex(farther);
}

void HudHanger::Describe(Class<HudHanger>& c) {
  using T = HudHanger;
  c.Base<ScriptBehaviour>()
      .Doc("Keeps a label over a point above its target, through the main camera.")
      .Field("target", &T::target)
      .Field("offset", &T::offset, Stored)
      .Field("offsetx", &T::offsetx, Stored)
      .Method("SetOffset(height)", &T::SetOffset)
      .Method("SetOffsetx(across)", &T::SetOffsetx);
}

void HudHanger::OnFirstFrame() {
  ui_camera = FindOn<Camera>(kUICameraPath, "HudHanger");
  player_camera = Camera::GetMain();
  if (!player_camera) Log::Error("[HudHanger] Can't find the main camera.");
  ui_canvas_rect = FindOn<RectTransform>(kUICanvasPath, "HudHanger");
  label_rect = Cast<RectTransform>(&GetTransform());
  // Decided once: if anything is missing on the first frame, OnEveryFrame leaves the label where
  // it is from then on.
  isReady_ = ui_camera && player_camera && ui_canvas_rect && label_rect;
}

void HudHanger::OnEveryFrame() {
  if (!target || !isReady_ || !ui_camera || !player_camera || !ui_canvas_rect || !label_rect) {
    return;
  }
  const Vector3 at = target->GetPosition();
  player_world_pos = {at.x + offsetx, at.y + offset, at.z};
  const Vector3 screen = player_camera->WorldToScreenPoint(player_world_pos);
  out_vec = UnderScreenPoint(*ui_canvas_rect, Vector2(screen), ui_camera.Get());
  label_rect->SetAnchoredPosition(out_vec);
  // Read back after the move, so that clearing z keeps the x and y just set.
  label_rect_3d = label_rect->GetAnchoredPosition3D();
  label_rect_3d.z = 0;
  label_rect->SetAnchoredPosition3D(label_rect_3d);
}
