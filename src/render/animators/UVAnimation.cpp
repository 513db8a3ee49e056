/*
 * Derives a texture offset from the time since startTime and writes it each frame. Enabling
 * restarts the clock, the first frame takes the renderer and material, and ReSet does both.
 */
#include "render/animators/UVAnimation.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void UVAnimation::Describe(Class<UVAnimation>& c) {
  using Self = UVAnimation;
  c.Base<ScriptBehaviour>()
      .Doc("Scrolls one texture of its renderer's own material at a steady speed in game time.")
      .Field("uSpeed", &Self::uSpeed)
      .Field("vSpeed", &Self::vSpeed)
      .Field("property", &Self::property)
      .Field("startTime", &Self::startTime)
      .Field("rend", &Self::rend, Script)
      .Field("mat", &Self::mat, Script)
      .Method("ReSet", &Self::ReSet)
      .Doc("Takes the renderer and its material again and restarts the clock.");
}

void UVAnimation::TakeRenderer() {
  rend = GetComponent<Renderer>();
  mat = rend ? rend->GetMaterial() : nullptr;
}

void UVAnimation::ReSet() {
  TakeRenderer();
  startTime = Time::GetTime();
}

void UVAnimation::OnEnabled() { startTime = Time::GetTime(); }

void UVAnimation::OnFirstFrame() { TakeRenderer(); }

void UVAnimation::OnEveryFrame() {
  if (!rend || !mat) return;
  // The offset is computed afresh rather than summed, so frame length adds no drift, but changing
  // a speed makes the picture jump. At uSpeed 0.5, three seconds give 1.5.
  const float since = Time::GetTime() - startTime;
  mat->SetTextureOffset(property, {since * uSpeed, since * vSpeed});
}
