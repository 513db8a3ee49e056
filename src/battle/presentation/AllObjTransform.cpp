/*
 * Collects the materials of the renderers below it once, at the first frame, then writes Alpha
 * into their _TintColor each frame. Renderers added later are not reached.
 */
#include "battle/presentation/AllObjTransform.h"

#include "velto/graphics/Material.h"
#include "velto/graphics/Renderer.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

const PropertyId kTintColor("_TintColor");

}  // namespace

void AllObjTransform::Describe(Class<AllObjTransform>& c) {
  using Self = AllObjTransform;
  c.Base<ScriptBehaviour>().Field("Alpha", &Self::Alpha, Stored);
}

void AllObjTransform::OnFirstFrame() {
  for (const Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
    for (const Ref<Material>& material : renderer->GetSharedMaterials())
      materials_.push_back(material);
  }
}

void AllObjTransform::OnEveryFrame() {
  for (const Ref<Material>& material : materials_) {
    // Empty slots were collected too, so null is sorted out here.
    if (!material || !material->HasProperty(kTintColor)) continue;
    // The colour is read back first so that red, green and blue survive.
    Color tint = material->GetColor(kTintColor);
    tint.a = Alpha;
    material->SetColor(kTintColor, tint);
  }
}
