/*
 * Updates the particle systems in the step list, which they join when enabled and leave when
 * disabled.
 */
#include "velto/particles/ParticleModule.h"

#include "velto/particles/ParticleSystem.h"
#include "velto/scene/StepList.h"
#include "velto/scene/Time.h"

namespace velto {

void ParticleModule::AfterLateHooks() {
  const float seconds = Time::GetDeltaTime();
  StepList<ParticleSystem>::ForEach([&](ParticleSystem& system) { system.Update(seconds); });
}

}  // namespace velto
