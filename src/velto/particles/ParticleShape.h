#pragma once

#include "velto/core/Class.h"

namespace velto {

class Random;
struct Ray;

enum class ParticleShapeType { Cone, Sphere, Hemisphere, Circle, Box };
VELTO_ENUM(ParticleShapeType, Cone, Sphere, Hemisphere, Circle, Box);

// Where particles are born and which way they leave. A cone, a hemisphere and a box emit along +z;
// a sphere, and a circle in the x-y plane, outwards.
struct ParticleShape {
  static void Describe(Class<ParticleShape>& c);

  Ray Pick(Random& random) const;

  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 0;
  float angle = 25;       // between a cone's axis and its side, in degrees
  Vector3 size = kOne;    // of a box
  bool fromEdge = false;  // only from the rim or the surface of a round shape
};

}  // namespace velto
