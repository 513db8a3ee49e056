/*
 * Keeps `ret`, the shared count of live heat distortions: enabling adds one, and the particles'
 * end or the disabling takes it off again.
 */
#include "render/post/HeatDistortEffect.h"

#include "velto/particles/ParticleSystem.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void HeatDistortEffect::Describe(Class<HeatDistortEffect>& c) { c.Base<ScriptBehaviour>(); }

void HeatDistortEffect::OnFirstFrame() {
  // Without a "Distort" layer it keeps its own.
  const int layer = LayerMask::NameToLayer("Distort");
  if (layer >= 0) GetSceneObject().SetLayer(layer);
}

void HeatDistortEffect::OnEnabled() {
  ++ret;
  finished = isEnd = false;
}

void HeatDistortEffect::OnDisabled() { Finish(); }

void HeatDistortEffect::OnEveryFrame() {
  const auto* particles = GetComponent<ParticleSystem>();
  if (particles && !particles->IsPlaying() && !particles->HasLife() && !finished) Finish();
}

// Burnt-out particles and a later disabling both arrive here; `isEnd` lets only the first of them
// count down.
void HeatDistortEffect::Finish() {
  finished = true;
  if (isEnd) return;
  isEnd = true;
  --ret;
}
