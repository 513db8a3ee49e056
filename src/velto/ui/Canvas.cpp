/*
 * Keeps root canvases sized to their screen or camera, and marks the canvases that must gather
 * their batches again. The setters for mode, camera, plane distance and scale store the value on
 * their own canvas and refit it, while the getters read the root's. RebuildAll fits all enabled
 * canvases before it rebuilds the first, since fitting a root can invalidate canvases below it.
 * OnEnabled and OnDisabled maintain the shared list that these passes walk.
 */
#include "velto/ui/Canvas.h"

#include <algorithm>
#include <limits>

#include "velto/device/Screen.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/SortingLayer.h"
#include "velto/ui/CanvasBatcher.h"
#include "velto/ui/CanvasScaler.h"

namespace velto {
namespace {

constexpr float kMinScaleFactor = 0.01f;
constexpr float kMaxScaleFactor = 1000;

std::vector<Canvas*> enabledCanvases;

float ClampScale(float factor) {
  // The comparison is false for NaN, so that gives the minimum too; 5000 gives 1000.
  return factor > kMinScaleFactor ? std::min(factor, kMaxScaleFactor) : kMinScaleFactor;
}

void SetWorldScale(Transform& transform, float scale) {
  const Transform* parent = transform.GetParent();
  // Divides out the parent's scale: a world scale of 2 below a parent of scale 4 needs a local
  // 0.5.
  const Vector3 local = Vector3(scale) / (parent ? parent->GetWorldScale() : kOne);
  // A parent scale of zero gives no finite quotient; the old local scale then stays.
  if (IsFinite(local)) transform.SetLocalScale(local);
}

}  // namespace

void Canvas::Describe(Class<Canvas>& c) {
  using T = Canvas;
  constexpr Access kBoth = Stored | Script;
  c.Base<Behaviour>()
      .Requires<RectTransform>()
      .Property("renderMode", &T::GetRenderMode, &T::SetRenderMode, kBoth)
      .Property("camera", &T::GetCamera, &T::SetCamera, kBoth)
      .Property("planeDistance", &T::GetPlaneDistance, &T::SetPlaneDistance, kBoth)
      .Property("scaleFactor", &T::GetScaleFactor, &T::SetScaleFactor, kBoth)
      .Property("pixelPerfect", &T::IsPixelPerfect, &T::SetPixelPerfect, kBoth)
      .Property("overrideSorting", &T::OverridesSorting, &T::SetOverrideSorting, kBoth)
      .Property("sortingLayerName", &T::GetSortingLayerName, &T::SetSortingLayerName, kBoth)
      .Property("sortingOrder", &T::GetSortingOrder, &T::SetSortingOrder, kBoth)
      .Property("isRoot", &T::IsRoot)
      .Property("root", &T::GetRoot)
      .Property("eventCamera", &T::GetEventCamera)
      .Doc("The camera for RectTransformUtility; nil for an overlay.")
      .Property("pixelRect", &T::GetPixelRect)
      .StaticMethod("RebuildAll", &T::RebuildAll)
      .Doc("Brings all canvases up to date now, as for a camera that is rendered by hand.");
}

Canvas::Canvas() : batcher_(std::make_unique<ui::CanvasBatcher>()) {}

// Defined here, where CanvasBatcher is a complete type, which unique_ptr needs in order to delete
// it.
Canvas::~Canvas() = default;

const std::vector<Canvas*>& Canvas::GetAll() { return enabledCanvases; }

[[gnu::hot]] Canvas* Canvas::Find(const SceneObject& object) {
  const ClassInfo& canvasClass = ClassOf<Canvas>();
  for (const SceneObject* above = &object; above; above = above->GetParent()) {
    // Most objects on the way hold no canvas, which one test tells. No class derives from this one,
    // so the lineage of the others need not be looked at.
    if (!above->MayHold(canvasClass)) continue;
    for (Component* component : above->GetComponents()) {
      if (&component->GetClass() == &canvasClass) return static_cast<Canvas*>(component);
    }
  }
  return nullptr;
}

[[gnu::hot]] void Canvas::InvalidateAround(const SceneObject& object) {
  // A nested canvas that does not override sorting is drawn by one above it, so the walk goes on
  // until it has marked one that draws itself.
  for (Canvas* canvas = Find(object); canvas; canvas = canvas->FindAbove()) {
    canvas->Invalidate();
    if (canvas->overrideSorting_) return;
  }
}

void Canvas::InvalidateTree(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return;
  // The canvas around the parent is the one that gathers this object; without a parent the search
  // starts at the object.
  InvalidateAround(object.GetParent() ? *object.GetParent() : object);
  for (Canvas* canvas : enabledCanvases) {
    if (canvas->GetTransform().IsChildOf(object.GetTransform())) canvas->Invalidate();
  }
}

void Canvas::RebuildAll() {
  for (Canvas* canvas : enabledCanvases) canvas->Fit();
  for (Canvas* canvas : enabledCanvases) canvas->Rebuild();
}

void Canvas::Rebuild() {
  // The mark is cleared before gathering, so one that is set meanwhile lasts until the next
  // rebuild.
  if (!std::exchange(invalid_, false) && !batcher_->WasReordered()) return;
  if (DrawsItself() && IsShown()) {
    batcher_->Gather(*this);
  } else {
    batcher_->Clear();
  }
}

void Canvas::SetRenderMode(RenderMode mode) {
  mode_ = mode;
  Refit();
}

Camera* Canvas::GetCamera() const { return GetRoot().camera_.Get(); }

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  Refit();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  Refit();
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = ClampScale(factor);
  Refit();
}

void Canvas::SetPixelPerfect(bool pixelPerfect) {
  pixelPerfect_ = pixelPerfect;
  Refit();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  if (std::exchange(overrideSorting_, overrideSorting) != overrideSorting) Refit();
}

void Canvas::SetSortingOrder(int order) {
  using Limits = std::numeric_limits<std::int16_t>;
  // 40000 becomes 32767. Nothing is invalidated, because the batches do not depend on the order
  // and Submit reads it anew.
  sortingOrder_ = Clamp(order, Limits::min(), Limits::max());
}

std::string Canvas::GetSortingLayerName() const { return SortingLayer::IdToName(sortingLayer_); }

void Canvas::SetSortingLayerName(const std::string& name) {
  sortingLayer_ = SortingLayer::NameToId(name);
}

[[gnu::hot]] Canvas* Canvas::FindAbove() const {
  const SceneObject* parent = GetSceneObject().GetParent();
  return parent ? Find(*parent) : nullptr;
}

const Canvas& Canvas::GetRoot() const {
  const Canvas* above = FindAbove();
  return above ? above->GetRoot() : *this;
}

bool Canvas::IsShown() const {
  const Canvas* above = FindAbove();
  return IsActiveAndEnabled() && (!above || above->IsShown());
}

bool Canvas::IsOverlay() const {
  const Canvas& root = GetRoot();
  return root.mode_ == RenderMode::Overlay || (root.mode_ == RenderMode::Camera && !root.camera_);
}

Camera* Canvas::GetEventCamera() const {
  if (IsOverlay()) return nullptr;
  Camera* camera = GetCamera();
  // Here the root can lack a camera only in world mode, since camera mode without one counts as an
  // overlay.
  return camera ? camera : Camera::GetMain();
}

Rect Canvas::GetPixelRect() const {
  const Camera* camera = GetEventCamera();
  return camera ? camera->GetPixelRect() : Rect::FromMinMax({}, Screen::GetSize());
}

void Canvas::Fit() {
  if (!IsActiveAndEnabled() || !IsRoot()) return;
  const auto* scaler = GetComponent<ui::CanvasScaler>();
  if (scaler && !scaler->IsEnabled()) scaler = nullptr;
  const auto setPixelsPerUnit = [&](float pixels) {
    // Fit runs at every RebuildAll, so an unchanged value must not cause a new gathering.
    if (std::exchange(pixelsPerUnit_, pixels) != pixels) InvalidateTree(GetSceneObject());
  };
  if (mode_ == RenderMode::World) {
    // A world canvas keeps the size and place of its transform.
    return setPixelsPerUnit(scaler ? ClampScale(scaler->GetWorldPixelsPerUnit()) : 1);
  }

  const Rect pixels = GetPixelRect();
  // Without pixels there is nothing to fit, and StandBefore would divide by a height of zero. The
  // last size stays.
  if (pixels.IsEmpty()) return;
  if (scaler) scaleFactor_ = ClampScale(scaler->ComputeScaleFactor(pixels.GetSize()));
  setPixelsPerUnit(scaleFactor_);
  RectTransform& rect = RectTransform::Of(*this);
  // The canvas is placed by the centre of its view, so its pivot must be there.
  rect.SetPivot(Vector2(0.5f));
  // At a scale factor of 2, a view 1920 pixels wide makes the canvas 960 units wide.
  rect.SetSize(RectAxis::Horizontal, pixels.width / scaleFactor_);
  rect.SetSize(RectAxis::Vertical, pixels.height / scaleFactor_);
  // World mode has returned above and this is a root, so a canvas that is no overlay has a camera
  // to dereference.
  if (!IsOverlay()) return StandBefore(*camera_, pixels.height);
  rect.SetPosition({pixels.GetCenter(), 0});
  rect.SetRotation({});
  SetWorldScale(rect, scaleFactor_);
}

void Canvas::StandBefore(const Camera& camera, float pixelHeight) {
  // Half the height of the view in world units. In perspective, a distance of 100 and a field of
  // view of 90 degrees give 100 * tan(45 degrees) = 100.
  const float halfHeight =
      camera.IsOrthographic()
          ? camera.GetOrthographicSize()
          : planeDistance_ * std::tan(camera.GetFieldOfView() * 0.5f * kDegToRad);
  Transform& transform = GetTransform();
  const Transform& eye = camera.GetTransform();
  // A canvas that carries its own camera would chase it without end.
  if (!eye.IsChildOf(transform)) {
    transform.SetPosition(eye.GetPosition() + eye.GetForward() * planeDistance_);
    transform.SetRotation(eye.GetRotation());
  }
  // The canvas is pixelHeight / scaleFactor_ units tall and must fill the view. With a half height
  // of 100, 1000 pixels and a scale factor of 2, the scale is 0.4, and 500 units cover the 200.
  SetWorldScale(transform, 2 * halfHeight / pixelHeight * scaleFactor_);
}

void Canvas::Refit() {
  Fit();
  // Fit invalidates only when the pixels per unit change; other settings need it done here.
  InvalidateTree(GetSceneObject());
}

void Canvas::OnEnabled() {
  // Must come before Refit, as InvalidateTree looks in this list for the canvases to mark.
  enabledCanvases.push_back(this);
  Refit();
}

void Canvas::OnDisabled() {
  std::erase(enabledCanvases, this);
  batcher_->Clear();
  // Canvases below that draw themselves must rebuild too, to learn from IsShown that they are
  // hidden.
  InvalidateTree(GetSceneObject());
}

void Canvas::OnParentChanged() { Refit(); }

}  // namespace velto
