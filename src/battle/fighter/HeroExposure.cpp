/*
 * Copies a light's position, colour and intensity each frame into the shared materials that
 * OnEnabled collected, which are those with a _LitColor property. OnDisabled empties that list, so
 * the next enabling gathers afresh.
 */
#include "battle/fighter/HeroExposure.h"

#include "battle/characters/Alive.h"
#include "velto/graphics/Renderer.h"
#include "velto/scene/Scene.h"

using namespace velto;

namespace {

constexpr int kOnlyLitLayer = 10;

}  // namespace

void HeroExposure::Describe(Class<HeroExposure>& c) { c.Base<ScriptBehaviour>(); }

void HeroExposure::OnEnabled() {
  for (const Alive* fighter : Scene::FindAll<Alive>()) {
    for (const Renderer* renderer : fighter->GetSceneObject().GetComponentsInChildren<Renderer>()) {
      for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
        if (material && material->HasProperty(litColorID)) mats_.push_back(material);
      }
    }
  }
}

void HeroExposure::OnFirstFrame() {
  light_ = GetComponent<Light>();
  // 1 << 10 is 1024, a mask with the single bit of layer 10.
  if (light_) light_->cullingMask = 1 << kOnlyLitLayer;
}

void HeroExposure::OnEveryFrame() {
  if (!light_) return;
  const Vector4 position(light_->GetTransform().GetPosition(), 0);
  for (const Ref<Material>& material : mats_) {
    if (!material) continue;
    material->SetVector(litPostionID, position);
    material->SetColor(litColorID, light_->color);
    material->SetFloat(litPowerID, light_->intensity);
  }
}

void HeroExposure::OnDisabled() {
  // Black cancels the light's contribution through the colour; position and power keep their last
  // values.
  for (const Ref<Material>& material : std::exchange(mats_, {})) {
    if (material) material->SetColor(litColorID, Color::Black());
  }
}
