/*
 * Shows ray hits and collisions to scripts as read-only values. The three types share
 * DescribeContact for collider, point, normal and transform; the two hits add their distance.
 */
#include "velto/physics/RaycastHit.h"

#include "velto/physics/Collider.h"
#include "velto/physics/Collider2D.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

template <class Contact>
void DescribeContact(Class<Contact>& c) {
  c.Field("collider", &Contact::collider, Script | ReadOnly)
      .Field("point", &Contact::point, Script | ReadOnly)
      .Field("normal", &Contact::normal, Script | ReadOnly)
      .Property("transform", [](Contact& self) {
        // The handle may be empty by the time a script asks, and the transform is then nil.
        return self.collider ? &self.collider->GetTransform() : nullptr;
      });
}

}  // namespace

void RaycastHit::Describe(Class<RaycastHit>& c) {
  DescribeContact(c);
  c.Field("distance", &RaycastHit::distance, Script | ReadOnly);
}

void RaycastHit2D::Describe(Class<RaycastHit2D>& c) {
  DescribeContact(c);
  c.Field("distance", &RaycastHit2D::distance, Script | ReadOnly);
}

void Collision::Describe(Class<Collision>& c) { DescribeContact(c); }

}  // namespace velto
