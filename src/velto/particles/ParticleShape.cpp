/*
 * Picks a random birth point and direction for a particle, in the shape's own space, before the
 * system applies its scale and pose.
 */
#include "velto/particles/ParticleShape.h"

#include <cmath>

#include "velto/core/Random.h"
#include "velto/core/Ray.h"

namespace velto {
namespace {

// One point of the disc decides both place and tilt: the centre leaves along the axis, the rim at
// the full angle. With an angle of 25, a point halfway out tilts by 12.5 degrees.
Ray PickInCone(const ParticleShape& shape, Random& random) {
  const Vector2 inside = random.InsideUnitCircle();
  const Vector2 point = shape.fromEdge ? Normalized(inside) : inside;
  const float tilt = shape.angle * kDegToRad * Magnitude(point);
  return {{point * shape.radius, 0}, {Normalized(point) * std::sin(tilt), std::cos(tilt)}};
}

Ray PickOutwards(const ParticleShape& shape, Vector3 point) {
  const Vector3 direction = Normalized(point);
  return {(shape.fromEdge ? direction : point) * shape.radius, direction};
}

}  // namespace

void ParticleShape::Describe(Class<ParticleShape>& c) {
  c.Doc("Where particles are born and which way they leave.")
      .Constructor<>()
      .Field("type", &ParticleShape::type)
      .Field("radius", &ParticleShape::radius)
      .Field("angle", &ParticleShape::angle)
      .Field("size", &ParticleShape::size)
      .Field("fromEdge", &ParticleShape::fromEdge);
}

Ray ParticleShape::Pick(Random& random) const {
  switch (type) {
    case ParticleShapeType::Cone:
      return PickInCone(*this, random);
    case ParticleShapeType::Sphere:
      return PickOutwards(*this, random.InsideUnitSphere());
    case ParticleShapeType::Hemisphere: {
      const Vector3 point = random.InsideUnitSphere();
      // Folds the lower half of the ball onto the upper, so no pick is wasted.
      return PickOutwards(*this, {point.x, point.y, std::abs(point.z)});
    }
    case ParticleShapeType::Circle:
      return PickOutwards(*this, {random.InsideUnitCircle(), 0});
    case ParticleShapeType::Box:
      // Centred on the origin: each side runs from -0.5 to 0.5 times its size.
      return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, kForward};
  }
  return {};
}

}  // namespace velto
