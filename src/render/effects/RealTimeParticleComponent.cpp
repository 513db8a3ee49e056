/*
 * Collects the particle systems and animators once, on the first frame, and then pushes them on by
 * unscaled time in frames whose time scale is clearly not 1.
 */
#include "render/effects/RealTimeParticleComponent.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// Scales from 0.99 to 1.01 count as normal, so a rounding error doesn't start the extra steps.
constexpr float kSlowestNormalScale = 0.99f;
constexpr float kFastestNormalScale = 1.01f;

}  // namespace

void RealTimeParticleComponent::Describe(Class<RealTimeParticleComponent>& c) {
  c.Base<ScriptBehaviour>();
}

void RealTimeParticleComponent::OnFirstFrame() {
  const SceneObject& root = GetSceneObject();
  for (auto* found : root.GetComponentsInChildren<ParticleSystem>()) particles.emplace_back(found);
  for (auto* found : root.GetComponentsInChildren<Animator>()) animators.emplace_back(found);
}

void RealTimeParticleComponent::OnEveryFrame() {
  const float scale = Time::GetTimeScale();
  if (scale >= kSlowestNormalScale && scale <= kFastestNormalScale) return;
  const float seconds = Time::GetUnscaledDeltaTime();
  for (const Handle<ParticleSystem>& system : particles) {
    if (!system) continue;
    // The list already holds nested systems, so taking children along would advance those more
    // than once a frame.
    system->Simulate(seconds, /*withChildren=*/false, /*restart=*/false);
    system->Play(/*withChildren=*/false);
  }
  for (const Handle<Animator>& animator : animators) {
    if (animator) animator->Update(seconds);
  }
}
