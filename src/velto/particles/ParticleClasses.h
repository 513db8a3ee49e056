/*
 * Declares the one call that registers the particle types.
 */
#pragma once

namespace velto {

class ClassList;

void AddParticleClasses(ClassList& list);

}  // namespace velto
