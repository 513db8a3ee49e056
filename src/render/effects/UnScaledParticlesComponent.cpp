/*
 * Steps the collected particle systems by unscaled time every frame, whatever the time scale is.
 */
#include "render/effects/UnScaledParticlesComponent.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void UnScaledParticlesComponent::Describe(Class<UnScaledParticlesComponent>& c) {
  c.Base<ScriptBehaviour>().Field("particles", &UnScaledParticlesComponent::particles);
}

void UnScaledParticlesComponent::OnFirstFrame() {
  for (const SceneObject* child : GetSceneObject().GetChildren()) {
    // Joins the systems already set in the field.
    if (auto* system = child->GetComponent<ParticleSystem>()) particles.emplace_back(system);
  }
}

void UnScaledParticlesComponent::OnEveryFrame() {
  for (const Handle<ParticleSystem>& system : particles) {
    if (!system) continue;
    // Only direct children were collected, so systems nested below them are reached through
    // withChildren.
    system->Simulate(Time::GetUnscaledDeltaTime(), /*withChildren=*/true, /*restart=*/false);
  }
}
