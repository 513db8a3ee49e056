/*
 * Registers the particle components, and the shape, burst, colour key and enum types they use,
 * with the class list.
 */
#include "velto/particles/ParticleClasses.h"

#include "velto/core/ClassList.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/particles/ParticleSystemRenderer.h"

namespace velto {

void AddParticleClasses(ClassList& list) {
  list.Script<ParticleSystem, ParticleSystemRenderer, ParticleSpace>()
      .Script<ParticleShape, ParticleShapeType, ParticleBurst, ParticleColorKey>();
}

}  // namespace velto
