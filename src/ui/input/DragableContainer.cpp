/*
 * Exposes the drop callback to scripts and, on the first frame, sizes a box collider for the
 * object, adding one if needed.
 */
#include "ui/input/DragableContainer.h"

#include "velto/physics/Collider2D.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

void DragableContainer::Describe(Class<DragableContainer>& c) {
  using Self = DragableContainer;
  c.Base<ScriptBehaviour>()
      .Doc("Relays drops to scripts.")
      .Field("onDrop", &Self::onDrop, Script | WriteOnly)
      .Field("plugin", &Self::plugin, Script)
      .Field("size", &Self::size)
      .Method("OnDrop(event)", &Self::OnDrop);
}

void DragableContainer::OnFirstFrame() {
  const auto* rect = GetComponent<RectTransform>();
  // Without a RectTransform, a zero size stays zero.
  GetSceneObject().GetOrAddComponent<BoxCollider2D>().size =
      size == Vector2() && rect ? rect->GetSizeDelta() : size;
}
