/*
 * Flips a transform by changing its world angles and then its local position and angles, or only
 * its scale when IsJustMirrorScaleX is set. The pose recorded at creation is what the mirrored
 * position is computed from and what Apply(false) restores. _hasFlip marks a flip in force, so
 * repeated calls do not negate values already negated.
 */
#include "render/effects/AxisMirrorComponent.h"

using namespace velto;

void AxisMirrorComponent::Describe(Class<AxisMirrorComponent>& c) {
  using Self = AxisMirrorComponent;
  c.Base<ScriptBehaviour>()
      .Field("IsRotateX", &Self::IsRotateX)
      .Field("IsRotateY", &Self::IsRotateY)
      .Field("IsMirrorPositionX", &Self::IsMirrorPositionX)
      .Field("IsMirrorRotationX", &Self::IsMirrorRotationX)
      .Field("IsMirrorRotationY", &Self::IsMirrorRotationY)
      .Field("IsMirrorRotationZ", &Self::IsMirrorRotationZ)
      .Field("IsJustMirrorScaleX", &Self::IsJustMirrorScaleX);
}

void AxisMirrorComponent::OnCreated() {
  const Transform& transform = GetTransform();
  _initLocalRot = transform.GetLocalRotation();
  _initLocalPos = transform.GetLocalPosition();
  _initLocalScale = transform.GetLocalScale();
  _rotTransX = transform.GetEulerAngles().x;
}

void AxisMirrorComponent::Apply(bool mirrored) {
  Transform& transform = GetTransform();
  if (!mirrored) {
    _hasFlip = false;
    transform.SetLocalRotation(_initLocalRot);
    transform.SetLocalPosition(_initLocalPos);
    if (IsJustMirrorScaleX) transform.SetLocalScale(_initLocalScale);
    return;
  }
  if (IsJustMirrorScaleX) {
    // This mode leaves rotation and position alone, and _hasFlip too.
    transform.SetLocalScale({-1, 1, 1});
    return;
  }
  const Vector3 world = transform.GetEulerAngles();
  // Taken only at the start of a flip, since later the world angle may be the flipped one. An
  // angle of 30 is stored as -30 and stays so on repeated calls.
  if (!_hasFlip) _rotTransY = -world.y;
  transform.SetEulerAngles(
      {IsRotateX ? -_rotTransX : _rotTransX, IsRotateY ? _rotTransY : world.y, world.z});
  if (!_hasFlip) MirrorLocalPose();
  _hasFlip = true;
}

// The angles are read from the transform, so this must run after Apply has set the world angles.
void AxisMirrorComponent::MirrorLocalPose() {
  Vector3 position = _initLocalPos;
  if (IsMirrorPositionX) position.x = -position.x;
  GetTransform().SetLocalPosition(position);

  Vector3 angles = GetTransform().GetLocalEulerAngles();
  if (IsMirrorRotationX) angles.x = -angles.x;
  if (IsMirrorRotationY) angles.y = -angles.y;
  if (IsMirrorRotationZ) angles.z = -angles.z;
  GetTransform().SetLocalEulerAngles(angles);
}
