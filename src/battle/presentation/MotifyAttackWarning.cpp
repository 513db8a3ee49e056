/*
 * Fades a white _TintColor from transparent to opaque over durtion seconds. Restart sets the clock
 * to 0 and gives the renderer a new material copy.
 */
#include "battle/presentation/MotifyAttackWarning.h"

#include "velto/graphics/Material.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

const PropertyId kTintColor("_TintColor");

}  // namespace

void MotifyAttackWarning::Describe(Class<MotifyAttackWarning>& c) {
  using Self = MotifyAttackWarning;
  c.Base<ScriptBehaviour>()
      .Field("durtion", &Self::durtion, Stored)
      .Field("elapse", &Self::elapse, Stored)
      .Field("isstart", &Self::isstart, Stored);
}

void MotifyAttackWarning::OnEnabled() {
  Restart();
  if (ps_) ps_->SetColor(kTintColor, {1, 1, 1, 0});
}

void MotifyAttackWarning::OnEveryFrame() {
  if (!ps_) return;
  // With durtion 5 and elapse 1.25 the alpha is 0.25. A durtion of 0 is opaque at once, without
  // dividing by zero.
  ps_->SetColor(kTintColor, {1, 1, 1, durtion == 0 ? 1 : Clamp01(elapse / durtion)});
  elapse += Time::GetDeltaTime();
}

void MotifyAttackWarning::Restart() {
  elapse = 0;
  isstart = false;
  auto* renderer = GetSceneObject().GetComponent<MeshRenderer>();
  if (!renderer || !renderer->GetSharedMaterial()) return;
  // Fading a copy leaves other users of the shared material unchanged.
  ps_ = renderer->GetSharedMaterial()->Copy();
  renderer->SetMaterial(ps_.Get());
}
