/*
 * Drives a texture offset and an intensity from two curves, both read at one point in a repeating
 * loop of LoopTime seconds. OnFirstFrame fetches the material that OnPhysicsStep writes to;
 * without a renderer it stays null and the steps do nothing.
 */
#include "render/animators/LightMoveAndFlash.h"

#include <cmath>

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void LightMoveAndFlash::Describe(Class<LightMoveAndFlash>& c) {
  using Self = LightMoveAndFlash;
  c.Base<ScriptBehaviour>()
      .Field("AlphaAni", &Self::AlphaAni)
      .Field("MoveAni", &Self::MoveAni)
      .Field("LoopTime", &Self::LoopTime);
}

void LightMoveAndFlash::OnFirstFrame() {
  renderer = GetComponent<Renderer>();
  mat = renderer ? renderer->GetSharedMaterial() : nullptr;
  AlphaAni.preWrapMode = WrapMode::Loop;
  MoveAni.preWrapMode = WrapMode::Loop;
}

void LightMoveAndFlash::OnPhysicsStep() {
  if (!mat) return;
  float loopPoint = 0;  // a loop of no length stays at its start
  if (LoopTime > 0) {
    const float loops = Time::GetTime() / LoopTime;
    // With a LoopTime of 10, second 23 is 2.3 loops, which gives point 3.
    loopPoint = LoopTime * (loops - std::floor(loops));
  }
  mat->SetTextureOffset("_LightTex", {MoveAni.Evaluate(loopPoint), 0});
  mat->SetFloat("_AlphaIntensity", AlphaAni.Evaluate(loopPoint));
}
