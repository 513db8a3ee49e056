/*
 * Stores a local position, rotation and scale, and derives the world matrix and rotation from them
 * on demand. A change of the local pose goes through MarkStale, which flags the transform and
 * everything below it; the next read of the world pose runs UpdateWorld, which brings the parents
 * up to date first. Setters of world values convert through the parent and then use the local
 * setters. The hierarchy itself lives in the scene objects, so changes of parent or order edit
 * their lists and then announce the change.
 */
#include "velto/scene/Transform.h"

#include <algorithm>
#include <limits>

#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

using OptionalSpace = std::optional<Space>;

// An axis that is scaled to nothing has no way back, and gives 0.
Vector3 Unscaled(Vector3 vector, Vector3 scale) {
  // The vector (6, 5, 8) under the scale (2, 0, 4) gives (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis)
    vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
  return vector;
}

void DescribePose(Class<Transform>& c) {
  using T = Transform;
  // These only compute, and so do the overrides of a derived transform that they call.
  c.Property("localPosition", &T::GetLocalPosition, &T::SetLocalPosition, Stored | Script | Plain)
      .Property("localScale", &T::GetLocalScale, &T::SetLocalScale, Stored | Script | Plain)
      .Property("localRotation", &T::GetLocalRotation, &T::SetLocalRotation,
                Stored | Script | Plain)
      .Property("localEulerAngles", &T::GetLocalEulerAngles, &T::SetLocalEulerAngles,
                Script | Plain)
      .Property("position", &T::GetPosition, &T::SetPosition, Script | Plain)
      .Property("rotation", &T::GetRotation, &T::SetRotation, Script | Plain)
      .Property("eulerAngles", &T::GetEulerAngles, &T::SetEulerAngles, Script | Plain)
      .Property("worldScale", &T::GetWorldScale, nullptr, Script | Plain)
      .Property("right", &T::GetRight, &T::SetRight, Script | Plain)
      .Property("up", &T::GetUp, &T::SetUp, Script | Plain)
      .Property("forward", &T::GetForward, &T::SetForward, Script | Plain)
      .Property("localToWorldMatrix", &T::GetLocalToWorld)
      .Property("worldToLocalMatrix", &T::GetWorldToLocal)
      .Method("TransformPoint(point)", &T::TransformPoint)
      .Method("TransformVector(vector)", &T::TransformVector)
      .Method("TransformDirection(direction)", &T::TransformDirection)
      .Method("InverseTransformPoint(point)", &T::InverseTransformPoint)
      .Method("InverseTransformVector(vector)", &T::InverseTransformVector)
      .Method("InverseTransformDirection(direction)", &T::InverseTransformDirection);
}

void DescribeMoves(Class<Transform>& c) {
  // An empty space means Self, as the default arguments do in C++.
  c.Method("Translate(offset, space)",
           [](Transform& self, Vector3 offset, OptionalSpace space) {
             self.Translate(offset, space.value_or(Space::Self));
           })
      .Method("Translate(x, y, z, space)",
              [](Transform& self, float x, float y, float z, OptionalSpace space) {
                self.Translate({x, y, z}, space.value_or(Space::Self));
              })
      .Method("Rotate(eulerAngles, space)",
              [](Transform& self, Vector3 degrees, OptionalSpace space) {
                self.Rotate(FromEuler(degrees), space.value_or(Space::Self));
              })
      .Method("Rotate(x, y, z, space)",
              [](Transform& self, float x, float y, float z, OptionalSpace space) {
                self.Rotate(FromEuler({x, y, z}), space.value_or(Space::Self));
              })
      .Method("RotateAround(point, axis, degrees)", &Transform::RotateAround)
      .Method("LookAt(target, up)",
              [](Transform& self, Transform& target, std::optional<Vector3> up) {
                self.LookAt(target.GetPosition(), up.value_or(kUp));
              })
      .Method("LookAt(point, up)", [](Transform& self, Vector3 point, std::optional<Vector3> up) {
        self.LookAt(point, up.value_or(kUp));
      });
}

void DescribeHierarchy(Class<Transform>& c) {
  // Assigning the parent keeps the world pose, as SetParent does when the flag is left out.
  // SetAsLastSibling passes the largest int and relies on SetSiblingIndex to clamp it.
  c.Property("parent", &Transform::GetParent,
             [](Transform& self, Transform* parent) { self.SetParent(parent); })
      .Property("root",
                [](Transform& self) { return &self.GetSceneObject().GetRoot().GetTransform(); })
      .Property("childCount", &Transform::GetChildCount)
      .Method("SetParent(parent, keepWorldPose)",
              [](Transform& self, Transform* parent, std::optional<bool> keepWorldPose) {
                self.SetParent(parent, keepWorldPose.value_or(true));
              })
      .Method("GetChild(index)", &Transform::GetChild)
      .Doc("The first child is 0.")
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex(index)", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", [](Transform& self) { self.SetSiblingIndex(0); })
      .Method("SetAsLastSibling",
              [](Transform& self) { self.SetSiblingIndex(std::numeric_limits<int>::max()); })
      .Method("IsChildOf(ancestor)", &Transform::IsChildOf)
      .Method("Find(path)", &Transform::Find);
}

}  // namespace

void Transform::Describe(Class<Transform>& c) {
  c.Base<Component>();
  DescribePose(c);
  DescribeMoves(c);
  DescribeHierarchy(c);
}

// Fails for every transform. MarkStale, GetParent and GetChild follow an object's transform_
// without a check, so no object may lose its transform while it is in the hierarchy.
void Transform::CheckDestroyable() const {
  Fail("the transform of \"{0}\" goes only with its scene object", GetName());
}

[[gnu::hot]] void Transform::PlaceAt(Vector3 localPosition) {
  // An unchanged position leaves the cached world poses below valid and sends no OnMoved.
  if (localPosition == localPosition_) return;
  localPosition_ = localPosition;
  MarkStale();
}

void Transform::SetLocalPosition(Vector3 position) {
  PlaceAt(position);
  // Runs even if the position was the same, unlike the stale mark, so a derived transform hears of
  // every set.
  OnLocalPositionSet();
}

// A rotation that is of unit length to the last bits stays as it is, so that a copy equals it.
void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = Approximately(Dot(rotation, rotation), 1) ? rotation : Normalized(rotation);
  MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkStale();
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  localPosition_ = position;
  localRotation_ = rotation;
  localScale_ = scale;
  // Nothing is compared with the old pose here, so a transform that is not stale is marked even if
  // the three values are the same.
  if (!stale_) MarkStale();
  OnLocalPositionSet();
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = GetParent();
  // Under a parent with an axis scaled to 0, that local coordinate becomes 0, so the position
  // asked for may not be reached.
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = GetParent();
  // The world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left.
  SetLocalRotation(parent ? Inverse(parent->GetRotation()) * rotation : rotation);
}

Vector3 Transform::GetWorldScale() const {
  const Transform* parent = GetParent();
  if (!parent) return localScale_;
  // Each own axis takes the parent's scale along the directions in which it points.
  const Vector3 above = parent->GetWorldScale();
  const bool isUnturned = localRotation_ == Quaternion();
  // Without a turn, or with an even scale above, the axes do not mix and the product is exact.
  if (isUnturned || (above.x == above.y && above.y == above.z)) return above * localScale_;
  // Under a parent scaled (2, 1, 1), a child turned by 90 degrees about z has its x axis along the
  // parent's y and its y axis along the parent's x, which gives (1, 2, 1) times its own scale. A
  // magnitude has no sign, so the parent's signs are put back afterwards.
  const auto along = [&](Vector3 axis) {
    const Vector3 direction = localRotation_ * axis;
    return Magnitude(direction * above);
  };
  const Vector3 signs(Sign(above.x), Sign(above.y), Sign(above.z));
  return Vector3(along(kRight), along(kUp), along(kForward)) * signs * localScale_;
}

void Transform::UpdateWorld() const {
  world_.matrix = Trs(localPosition_, localRotation_, localScale_);
  world_.rotation = localRotation_;
  if (const Transform* parent = GetParent()) {
    // Recurses upwards only as far as the transforms are stale. The parent's matrix goes on the
    // left, so that a point passes through the local pose first.
    const World& above = parent->GetWorld();
    world_.matrix = above.matrix * world_.matrix;
    world_.rotation = above.rotation * world_.rotation;
  }
  // Counts recomputations, not changes: three setters between two reads raise it by one.
  ++world_.version;
  stale_ = false;
}

// Everything below a stale transform is stale already.
[[gnu::hot]] void Transform::MarkStale() {
  // UpdateWorld refreshes the parents before it clears a flag, so a fresh transform never stands
  // under a stale one, and stopping here misses nothing. It also means that several moves without
  // a read between them send a single OnMoved. Callers must store the new value first, because
  // OnMoved may read the world pose.
  if (std::exchange(stale_, true)) return;
  SceneObject& object = GetSceneObject();
  for (SceneObject* child : object.children_) child->transform_->MarkStale();
  object.Notify(Hook::Moved, [](Component& component) { component.OnMoved(); });
}

Vector3 Transform::TransformPoint(Vector3 point) const {
  return MultiplyPoint3x4(GetLocalToWorld(), point);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
  return MultiplyVector(GetLocalToWorld(), vector);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  // Goes down from the root level by level rather than inverting the matrix, which has no inverse
  // once a scale is 0. Each level undoes position, rotation and scale, in that order: at position
  // (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
  if (const Transform* parent = GetParent()) point = parent->InverseTransformPoint(point);
  return Unscaled(Inverse(localRotation_) * (point - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  // As for a point, but the positions play no part.
  if (const Transform* parent = GetParent()) vector = parent->InverseTransformVector(vector);
  return Unscaled(Inverse(localRotation_) * vector, localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Inverse(GetRotation()) * direction;
}

void Transform::Translate(Vector3 offset, Space space) {
  // An offset along the own axes is turned but not scaled, so a length of 1 stays 1 in the world
  // under any scale.
  SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quaternion rotation, Space space) {
  // A factor on the right turns about the own axes, one on the left about the world's.
  if (space == Space::Self) return SetLocalRotation(localRotation_ * rotation);
  SetRotation(rotation * GetRotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // Half a turn about the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0). Turning the
  // object by the same rotation afterwards keeps the same side of it towards the point.
  SetPosition(point + turn * (GetPosition() - point));
  Rotate(turn, Space::World);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  const Vector3 direction = point - GetPosition();
  // A point at the transform's own position gives no direction, and the rotation stays.
  if (Magnitude(direction) > kTinyLength) SetRotation(LookRotation(direction, up));
}

[[gnu::hot]] Transform* Transform::GetParent() const {
  const SceneObject* parent = GetSceneObject().parent_;
  return parent ? parent->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  SceneObject& object = GetSceneObject();
  SceneObject* newParent = parent ? &parent->GetSceneObject() : nullptr;
  SceneObject* oldParent = object.parent_;
  // An object that is being destroyed ignores the call without an error.
  if (newParent == oldParent || object.destroying_) return;
  if (newParent) {
    // Both checks come before Unlink, so that a refusal leaves the hierarchy as it was.
    object.CheckNewParent(*newParent);
    Require(newParent->inScene_ == object.inScene_,
            "\"{0}\" cannot be a child of \"{1}\": only one of them is part of a template",
            object.name_, newParent->name_);
  }

  // The world pose must be read before the parent changes. Reading it also clears the stale flag,
  // so that the MarkStale after Link gets through to the children and to OnMoved.
  const Vector3 position = GetPosition();
  const Quaternion rotation = GetRotation();
  const Vector3 scale = GetWorldScale();
  object.Unlink();
  object.Link(newParent);
  MarkStale();
  if (keepWorldPose) {
    // PlaceAt rather than SetLocalPosition: a derived transform learns of the move from
    // OnParentSet instead.
    PlaceAt(parent ? parent->InverseTransformPoint(position) : position);
    SetRotation(rotation);
    // With an own scale of 1, GetWorldScale yields what the parent and the rotation contribute,
    // and dividing by it leaves the local scale: 6 in the world under a parent of 2 gives 3. The
    // rotation must be set by now, as that contribution depends on it.
    localScale_ = kOne;
    localScale_ = Unscaled(scale, GetWorldScale());
    MarkStale();
  }
  // Comes after the pose is settled and before the announcement, so that a derived transform can
  // adapt first.
  OnParentSet(keepWorldPose);
  object.AnnounceNewParent(oldParent);
}

int Transform::GetChildCount() const { return static_cast<int>(GetSceneObject().children_.size()); }

Transform& Transform::GetChild(int index) const {
  Require(index >= 0 && index < GetChildCount(), "\"{0}\" has no child {1}: it has {2}", GetName(),
          index, GetChildCount());
  return *GetSceneObject().children_[index]->transform_;
}

int Transform::GetSiblingIndex() const {
  const SceneObject& object = GetSceneObject();
  // An object without a parent has no list of siblings to search, so its index is 0 and
  // SetSiblingIndex leaves it alone.
  if (!object.parent_) return 0;
  const std::vector<SceneObject*>& siblings = object.parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), &object) - siblings.begin());
}

[[gnu::hot]] void Transform::SetSiblingIndex(int index) {
  SceneObject& object = GetSceneObject();
  if (!object.parent_) return;
  std::vector<SceneObject*>& siblings = object.parent_->children_;
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == &object) return;
  // The others between the old place and the new shift by one, which one move does for a span of
  // pointers.
  const auto to = siblings.begin() + index;
  const auto from = std::find(siblings.begin(), siblings.end(), &object);
  // In A B C D, moving A to 2 shifts B and C to the left and gives B C A D; moving D to 1 shifts B
  // and C to the right and gives A D B C.
  if (from < to) {
    std::move(from + 1, to + 1, from);
  } else {
    std::move_backward(to, from, from + 1);
  }
  *to = &object;
  object.parent_->AnnounceNewChildren();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  const Transform* parent = GetParent();
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
  // Ends the recursion once the path is used up, which also makes "Body/" find the same child as
  // "Body".
  if (path.empty()) return const_cast<Transform*>(this);
  const std::string_view name = path.substr(0, path.find('/'));
  // Without a slash the name is the whole path, and the minimum keeps the start within it, since
  // substr throws beyond the end.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  for (const SceneObject* child : GetSceneObject().children_) {
    if (child->name_ != name) continue;
    // Goes on to the next child of the same name if this one lacks the rest of the path, so
    // "Body/Head" finds a Head under the second Body too.
    if (Transform* found = child->transform_->Find(rest)) return found;
  }
  return nullptr;
}

}  // namespace velto
