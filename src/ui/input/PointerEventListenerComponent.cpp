/*
 * Binds the listener's callbacks and handlers to their script names; the relaying itself is inline
 * in the header.
 */
#include "ui/input/PointerEventListenerComponent.h"

using namespace velto;

void PointerEventListenerComponent::Describe(Class<PointerEventListenerComponent>& c) {
  using Self = PointerEventListenerComponent;
  // The callback fields are write-only for scripts. The handlers are bound as well, so a script
  // can call one directly, which runs the callback just as a real event does.
  c.Base<ScriptBehaviour>()
      .Doc("Relays pointer events, and every frame, to scripts.")
      .Field("onPointerEnter", &Self::onPointerEnter, Script | WriteOnly)
      .Field("onPointerExit", &Self::onPointerExit, Script | WriteOnly)
      .Field("onPointerDown", &Self::onPointerDown, Script | WriteOnly)
      .Field("onPointerUp", &Self::onPointerUp, Script | WriteOnly)
      .Field("onPointerClick", &Self::onPointerClick, Script | WriteOnly)
      .Field("onUpdate", &Self::onUpdate, Script | WriteOnly)
      .Method("OnEveryFrame", &Self::OnEveryFrame)
      .Method("OnPointerEnter(event)", &Self::OnPointerEnter)
      .Method("OnPointerExit(event)", &Self::OnPointerExit)
      .Method("OnPointerDown(event)", &Self::OnPointerDown)
      .Method("OnPointerUp(event)", &Self::OnPointerUp)
      .Method("OnPointerClick(event)", &Self::OnPointerClick);
}
