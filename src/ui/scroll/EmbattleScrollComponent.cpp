/*
 * Finds the scroll view, its own rectangle and the child "Container" in the first frame, then sets
 * the container's x from the scroll position in each late frame. The y it reads back is written
 * unchanged, so vertical movement stays with the scroll view. If one of the three is absent, the
 * late frame does nothing.
 */
#include "ui/scroll/EmbattleScrollComponent.h"

#include "velto/core/Log.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void EmbattleScrollComponent::Describe(Class<EmbattleScrollComponent>& c) {
  using T = EmbattleScrollComponent;
  c.Base<ScriptBehaviour>()
      .Field("scroll", &T::scroll, Stored)
      .Field("scrollRect", &T::scrollRect, Stored)
      .Field("containerRect", &T::containerRect, Stored)
      .Field("indent", &T::indent, Stored);
}

void EmbattleScrollComponent::OnFirstFrame() {
  scroll = GetComponent<ui::ScrollView>();
  scrollRect = Cast<RectTransform>(&GetTransform());
  Transform* container = GetTransform().Find("Container");
  containerRect = container ? Cast<RectTransform>(container) : nullptr;
  if (!scroll || !scrollRect || !containerRect) {
    Log::Error("[EmbattleScroll] '{0}' needs a scroll view and a child \"Container\".", GetName());
  }
}

void EmbattleScrollComponent::OnLateFrame() {
  if (!scroll || !scrollRect || !containerRect) return;
  const float spare = containerRect->GetRect().width - scrollRect->GetRect().width;
  const float place = scroll->GetVerticalNormalizedPosition();
  // The lean runs from minus half to plus half of the indent. With indent -65 it is -32.5 at place
  // 1, 0 at 0.5 and 32.5 at 0; with 100 spare, x goes from -82.5 to 82.5.
  const float lean = (2 * place - 1) * static_cast<float>(indent) * 0.5f;
  Vector2 position = containerRect->GetAnchoredPosition();
  position.x = spare * 0.5f - spare * place + lean;
  containerRect->SetAnchoredPosition(position);
}
