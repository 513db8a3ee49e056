/*
 * Only registers an animator and a list of particle systems as fields, with no behaviour of its
 * own.
 */
#include "battle/presentation/CrushEffectGroup.h"

#include "velto/animation/Animator.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void CrushEffectGroup::Describe(Class<CrushEffectGroup>& c) {
  using Self = CrushEffectGroup;
  c.Base<ScriptBehaviour>().Field("animator", &Self::animator).Field("particles", &Self::particles);
}
