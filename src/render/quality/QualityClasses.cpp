/*
 * Registers the quality classes in the given list, the profile and manager types through Script
 * and the particle types through Stored.
 */
#include "render/quality/QualityClasses.h"

#include "render/quality/ParticleLevel.h"
#include "render/quality/RenderLevelManager.h"
#include "render/quality/RenderLevelManagerTriggers.h"

void AddQualityClasses(velto::ClassList& list) {
  list.Script<RenderLevelInfoObject, RenderLevelInfoEnvironment, RenderLevelInfo>()
      .Script<RenderLevelManager, RenderLevelManagerPostRenderTrigger>()
      .Stored<ParticleLevel, ParticleLevelWrap>();
}
