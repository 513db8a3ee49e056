/*
 * Adds the effect classes, and SolidShadow from lighting, to the engine's class list in chained
 * Script and Stored groups.
 */
#include "render/effects/EffectClasses.h"

#include "render/effects/AxisMirrorComponent.h"
#include "render/effects/EffectMask.h"
#include "render/effects/FaceToCamera.h"
#include "render/effects/PathUntil.h"
#include "render/effects/RealTimeAnimationComponent.h"
#include "render/effects/RealTimeParticleComponent.h"
#include "render/effects/SkinEffectConfigObject.h"
#include "render/effects/UnScaledParticlesComponent.h"
#include "render/effects/XEffectConfigObject.h"
#include "render/effects/XEffectManager.h"
#include "render/lighting/SolidShadow.h"

void AddEffectClasses(velto::ClassList& list) {
  // A component and the class derived from it, such as AxisMirrorComponent and AxisMirror, are
  // separate types and are listed separately. A class added here needs its header included above.
  list.Script<PathUntil, XEffectComponent, XEffect, XEffectManager>()
      .Script<XEffectConfigObject, XEffectConfig, FaceToCamera>()
      .Stored<RealTimeAnimationComponent, RealTimeAnimation>()
      .Stored<RealTimeParticleComponent, RealTimeParticle>()
      .Stored<UnScaledParticlesComponent, UnScaledParticles>()
      .Stored<AxisMirrorComponent, AxisMirror, EffectMask, SolidShadow>()
      .Stored<SkinEffectConfigObject, SkinEffectConfig>();
}
