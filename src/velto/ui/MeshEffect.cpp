/*
 * Passes an effect's changes on to the graphics on its object, whose next GetGeometry runs the
 * enabled effects again.
 */
#include "velto/ui/MeshEffect.h"

#include "velto/ui/Graphic.h"

namespace velto::ui {

void MeshEffect::Describe(Class<MeshEffect>& c) { c.Base<UIBehaviour>(); }

void MeshEffect::MarkGeometryDirty() {
  for (Component* component : GetSceneObject().GetComponents()) {
    if (Graphic* graphic = Cast<Graphic>(component)) graphic->MarkGeometryDirty();
  }
}

}  // namespace velto::ui
