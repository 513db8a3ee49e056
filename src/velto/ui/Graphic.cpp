/*
 * Keeps the triangles, the tint fade and the hit test of a graphic. A change sets geometryDirty_
 * and invalidates the canvas in drawnBy_; nothing is rebuilt until GetGeometry is called, which
 * runs PopulateMesh and then the enabled mesh effects. Fades work on the canvas renderer's tint
 * instead of color_, so they leave the triangles as they are.
 */
#include "velto/ui/Graphic.h"

#include "velto/graphics/Camera.h"
#include "velto/graphics/Material.h"
#include "velto/scene/Time.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/CanvasRenderer.h"
#include "velto/ui/MeshEffect.h"
#include "velto/ui/RectTransformUtility.h"

namespace velto::ui {

void Graphic::Describe(Class<Graphic>& c) {
  using T = Graphic;
  constexpr Access kBoth = Stored | Script;
  c.Base<UIBehaviour>()
      .Requires<RectTransform>()
      .Requires<CanvasRenderer>()
      .Property("color", &T::GetColor, &T::SetColor, kBoth)
      .Property("material", &T::GetMaterial, &T::SetMaterial, kBoth)
      .Doc("Nil stands for the built-in one.")
      .Property("raycastTarget", &T::IsRaycastTarget, &T::SetRaycastTarget, kBoth)
      .Property("mainTexture", &T::GetTexture)
      .Property("rectTransform", &T::GetRectTransform)
      .Property("canvas", &T::GetCanvas)
      .Property("canvasRenderer", &T::GetCanvasRenderer)
      .Method("SetNativeSize", &T::SetNativeSize)
      .Method("FadeTint(target, seconds, ignoreTimeScale)", &T::FadeTint)
      .Method("FadeAlpha(target, seconds, ignoreTimeScale)", &T::FadeAlpha)
      .Method("MarkGeometryDirty", &T::MarkGeometryDirty)
      .Method("Raycast(screenPoint, eventCamera)", &T::Raycast)
      .Doc("Whether a pointer there would hit this graphic, seen by that camera (nil: overlay).");
}

void MaskableGraphic::Describe(Class<MaskableGraphic>& c) {
  c.Base<Graphic>().Property("maskable", &MaskableGraphic::IsMaskable,
                             &MaskableGraphic::SetMaskable, Stored | Script);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!IsActiveAndEnabled() || !raycastTarget_) return false;
  const RectTransform& rect = GetRectTransform();
  const Ray ray = RectTransformUtility::ScreenPointToRay(eventCamera, screenPoint);
  const std::optional<Vector2> point = RectTransformUtility::RayToLocalPoint(rect, ray);
  if (!point || !Contains(*point)) return false;
  return CanvasGroup::GetEffectOn(&GetSceneObject()).blocksRaycasts;
}

Material* Graphic::GetMaterial() const { return material_.Get(); }

void Graphic::SetMaterial(Material* material) {
  material_ = material;
  MarkBatchDirty();
}

bool Graphic::Contains(Vector2 localPoint) const {
  return GetRectTransform().GetRect().Contains(localPoint);
}

Canvas* Graphic::GetCanvas() const { return Canvas::Find(GetSceneObject()); }

CanvasRenderer* Graphic::GetCanvasRenderer() const { return GetComponent<CanvasRenderer>(); }

void Graphic::FadeTint(Color target, float seconds, bool ignoreTimeScale) {
  if (fade_) fade_->Stop();
  fadeTarget_ = target;
  const CanvasRenderer* renderer = GetCanvasRenderer();
  const bool isShown = IsActiveAndEnabled() && GetSceneObject().IsActiveInHierarchy();
  // A fade starts from the tint that a stopped one had reached. With no time, no renderer, nothing
  // to change or a hidden graphic, the target is set at once.
  if (seconds > 0 && isShown && renderer && renderer->GetTint() != target) {
    fade_ = StartTask(RunFade(seconds, ignoreTimeScale));
  } else {
    FinishFade();
  }
}

void Graphic::FadeAlpha(float target, float seconds, bool ignoreTimeScale) {
  const CanvasRenderer* renderer = GetCanvasRenderer();
  // The rest of the colour is taken from the tint of this moment, so a running colour fade stays
  // where it is.
  if (renderer) FadeTint(renderer->GetTint().WithAlpha(target), seconds, ignoreTimeScale);
}

Task Graphic::RunFade(float seconds, bool ignoreTimeScale) {
  const Handle<CanvasRenderer> renderer = GetCanvasRenderer();
  const Color start = renderer->GetTint();
  // With 1 second and frames of 0.25 it sets 0, 0.25, 0.5 and 0.75 of the way, and FinishFade sets
  // the exact target. The handle is tested again after each wait, as the renderer may be gone by
  // then.
  for (float elapsed = 0; renderer && elapsed < seconds;) {
    renderer->SetTint(Lerp(start, fadeTarget_, elapsed / seconds));
    co_await NextFrame();
    elapsed += ignoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
  }
  FinishFade();
}

void Graphic::FinishFade() {
  fade_ = nullptr;
  if (CanvasRenderer* renderer = GetCanvasRenderer()) renderer->SetTint(fadeTarget_);
}

void Graphic::MarkGeometryDirty() {
  // Until the next rebuild, further changes do not reach the canvas again.
  if (!std::exchange(geometryDirty_, true)) MarkBatchDirty();
}

void Graphic::MarkBatchDirty() {
  if (drawnBy_) drawnBy_->Invalidate();
}

const VertexBuffer& Graphic::GetGeometry() {
  if (!geometryDirty_ && !IsGeometryOutdated()) return geometry_;
  // Also set when only IsGeometryOutdated asked for the rebuild, so that a MarkGeometryDirty from
  // PopulateMesh or an effect stops at the flag and does not invalidate the canvas.
  geometryDirty_ = true;
  geometry_.Clear();
  const bool isWhole = Guarded([&] {
    PopulateMesh(geometry_);
    for (Component* component : GetSceneObject().GetComponents()) {
      MeshEffect* effect = Cast<MeshEffect>(component);
      if (effect && effect->IsEnabled()) effect->ModifyMesh(geometry_);
    }
  });
  // A half-built mesh is thrown away. The flag is cleared all the same, so the failure is not
  // repeated before something changes.
  if (!isWhole) geometry_ = {};
  geometryDirty_ = false;
  return geometry_;
}

void Graphic::PopulateMesh(VertexBuffer& buffer) {
  buffer.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, Color32(color_));
}

void Graphic::SetFixedSize(Vector2 size) {
  RectTransform& rect = GetRectTransform();
  rect.SetAnchorMax(rect.GetAnchorMin());
  rect.SetSizeDelta(size);
}

// Nothing tells a disabled graphic that its rectangle changes.
void Graphic::OnEnabled() {
  geometryDirty_ = true;
  // drawnBy_ is empty after OnDisabled, so the canvas is reached through the object.
  Canvas::InvalidateAround(GetSceneObject());
}

void Graphic::OnDisabled() {
  // Zero seconds takes a running fade straight to its target.
  if (fade_) FadeTint(fadeTarget_, 0, true);
  // Before drawnBy_ is cleared, or the canvas would not hear of it.
  MarkBatchDirty();
  drawnBy_ = nullptr;
}

void Graphic::OnParentChanged() {
  // drawnBy_ still names the canvas that drew it before the move; the next line reaches the one
  // around its new place.
  MarkBatchDirty();
  Canvas::InvalidateAround(GetSceneObject());
}

}  // namespace velto::ui
