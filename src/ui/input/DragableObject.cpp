/*
 * Binds the callbacks and handlers of DragableObject to their script names; the relaying itself is
 * inline in the header.
 */
#include "ui/input/DragableObject.h"

using namespace velto;

void DragableObject::Describe(Class<DragableObject>& c) {
  using Self = DragableObject;
  // Scripts can set the callbacks but not read them back, while `plugin` has no such limit. The
  // handler OnPotentialDrag goes by the longer name OnInitializePotentialDrag in scripts.
  c.Base<ScriptBehaviour>()
      .Doc("Relays presses and drags to scripts.")
      .Field("onInitializePotentialDrag", &Self::onInitializePotentialDrag, Script | WriteOnly)
      .Field("onBeginDrag", &Self::onBeginDrag, Script | WriteOnly)
      .Field("onDrag", &Self::onDrag, Script | WriteOnly)
      .Field("onEndDrag", &Self::onEndDrag, Script | WriteOnly)
      .Field("onPointerDown", &Self::onPointerDown, Script | WriteOnly)
      .Field("onPointerUp", &Self::onPointerUp, Script | WriteOnly)
      .Field("plugin", &Self::plugin, Script)
      .Method("OnInitializePotentialDrag(event)", &Self::OnPotentialDrag)
      .Method("OnBeginDrag(event)", &Self::OnBeginDrag)
      .Method("OnDrag(event)", &Self::OnDrag)
      .Method("OnEndDrag(event)", &Self::OnEndDrag)
      .Method("OnPointerDown(event)", &Self::OnPointerDown)
      .Method("OnPointerUp(event)", &Self::OnPointerUp);
}
