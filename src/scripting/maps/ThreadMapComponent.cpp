/*
 * Exposes the effect slots to scripts and to stored scenes, and keeps their number fixed at
 * kAreaCount.
 */
#include "scripting/maps/ThreadMapComponent.h"

#include "velto/scene/SceneObject.h"

using namespace velto;

void ThreadMapComponent::Describe(Class<ThreadMapComponent>& c) {
  using Self = ThreadMapComponent;
  c.Base<ScriptBehaviour>()
      .Field("Offset", &Self::Offset)
      .Field("MapEffect", &Self::MapEffect)
      .Property(
          "AreaEffects", [](Self& self) { return self.areaEffects_; }, &Self::SetAreaEffects,
          Stored | Script);
}

void ThreadMapComponent::SetAreaEffects(Slots effects) {
  // Must come before the resize, which would silently cut a longer list: 30 slots pass, 31 raise
  // an Error and leave the old slots in place.
  Require(effects.size() <= kAreaCount, "AreaEffects has only {0} slots", kAreaCount);
  effects.resize(kAreaCount);
  areaEffects_ = std::move(effects);
}
