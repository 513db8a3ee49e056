#pragma once

#include <cstdint>
#include <string_view>

#include "velto/core/Matrix4x4.h"
#include "velto/core/Quaternion.h"
#include "velto/core/Vector.h"
#include "velto/scene/Component.h"

namespace velto {

enum class Space { World, Self };
VELTO_ENUM(Space, World, Self);

// A scene object's pose and its place in the hierarchy. The world pose is worked out when it is
// read, and kept until something above changes.
class Transform : public Component {
 public:
  static void Describe(Class<Transform>& c);

  Vector3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion GetLocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  Vector3 GetLocalEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  // All three at once, for posing bones. The rotation must be normalised already.
  void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

  Vector3 GetPosition() const { return Vector3(GetLocalToWorld()[3]); }
  void SetPosition(Vector3 position);
  Quaternion GetRotation() const { return GetWorld().rotation; }
  void SetRotation(Quaternion rotation);
  Vector3 GetEulerAngles() const { return ToEuler(GetRotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  // Signed; exact unless a turned child stands under an unevenly scaled parent.
  Vector3 GetWorldScale() const;

  Vector3 GetRight() const { return GetRotation() * kRight; }
  Vector3 GetUp() const { return GetRotation() * kUp; }
  Vector3 GetForward() const { return GetRotation() * kForward; }
  void SetRight(Vector3 direction) { SetRotation(FromToRotation(kRight, direction)); }
  void SetUp(Vector3 direction) { SetRotation(FromToRotation(kUp, direction)); }
  void SetForward(Vector3 direction) { SetRotation(LookRotation(direction, kUp)); }

  const Matrix4x4& GetLocalToWorld() const { return GetWorld().matrix; }
  Matrix4x4 GetWorldToLocal() const { return Inverse(GetLocalToWorld()); }

  // Changes whenever the world pose may have, so that what is derived from it can be kept.
  std::uint32_t GetPoseVersion() const { return GetWorld().version; }

  Vector3 TransformPoint(Vector3 point) const;
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 TransformDirection(Vector3 direction) const { return GetRotation() * direction; }
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 InverseTransformVector(Vector3 vector) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Quaternion rotation, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 point, Vector3 up = kUp);

  Transform* GetParent() const;
  // Refuses a cycle, a parent that is being destroyed, and mixing templates with the scene.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  int GetChildCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  // An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  // True for the transform itself too.
  bool IsChildOf(const Transform& ancestor) const;
  // A child, active or not, by name or by a path such as "Body/Head".
  Transform* Find(std::string_view path) const;

 protected:
  // For a kind of transform that derives its position from something else. These run on templates
  // and inactive objects too, and must not reach Lua.
  virtual void OnLocalPositionSet() {}
  virtual void OnParentSet(bool /*keptWorldPose*/) {}
  // Sets the local position without calling OnLocalPositionSet.
  void PlaceAt(Vector3 localPosition);

  void CheckDestroyable() const override;

 private:
  friend class Scene;
  friend class SceneObject;

  struct World {
    Matrix4x4 matrix;
    Quaternion rotation;
    std::uint32_t version = 0;
  };

  const World& GetWorld() const {
    if (stale_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void MarkStale();

  mutable bool stale_ = true;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = kOne;
  mutable World world_;
};

}  // namespace velto
