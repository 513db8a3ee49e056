/*
 * Combines nested groups into one effect by walking from the top of the hierarchy down,
 * multiplying alphas and and-ing the flags. No effect is stored, so a change needs only a notice:
 * an alpha change goes to the canvases, while switching a group on or off, or changing what
 * Announce covers, also reaches the active behaviours below.
 */
#include "velto/ui/CanvasGroup.h"

#include "velto/ui/Canvas.h"
#include "velto/ui/UIBehaviour.h"

namespace velto {

void CanvasGroup::Describe(Class<CanvasGroup>& c) {
  using T = CanvasGroup;
  constexpr Access kBoth = Stored | Script;
  c.Base<Behaviour>()
      .Property("alpha", &T::GetAlpha, &T::SetAlpha, kBoth)
      .Property("interactable", &T::IsInteractable, &T::SetInteractable, kBoth)
      .Property("blocksRaycasts", &T::BlocksRaycasts, &T::SetBlocksRaycasts, kBoth)
      .Property("ignoreParentGroups", &T::IgnoresParentGroups, &T::SetIgnoreParentGroups, kBoth);
}

// Parents are resolved first, so a group lower down can still discard everything above it.
CanvasGroup::Effect CanvasGroup::GetEffectOn(const SceneObject* object) {
  if (!object) return {};
  const Effect above = GetEffectOn(object->GetParent());
  const CanvasGroup* group = object->GetComponent<CanvasGroup>();
  return group ? group->ApplyTo(above) : above;
}

CanvasGroup::Effect CanvasGroup::ApplyTo(Effect above) const {
  if (!IsActiveAndEnabled()) return above;
  // Starts again from the defaults: with 0.5 above and 0.8 here the result is 0.8, where it would
  // otherwise be 0.4.
  if (ignoreParentGroups_) above = {};
  return {above.alpha * alpha_, above.interactable && interactable_,
          above.blocksRaycasts && blocksRaycasts_};
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha = Clamp01(alpha);
  // Compares with the clamped value, so setting 1.5 on an alpha of 1 invalidates nothing.
  if (std::exchange(alpha_, alpha) != alpha) Canvas::InvalidateTree(GetSceneObject());
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) Announce();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (std::exchange(ignoreParentGroups_, ignore) != ignore) Announce();
}

void CanvasGroup::Announce() {
  const SceneObject& object = GetSceneObject();
  if (!object.IsActiveInHierarchy()) return;
  Canvas::InvalidateTree(object);
  for (ui::UIBehaviour* behaviour : object.GetComponentsInChildren<ui::UIBehaviour>()) {
    if (behaviour->IsActiveAndEnabled()) behaviour->OnGroupChanged();
  }
}

}  // namespace velto
