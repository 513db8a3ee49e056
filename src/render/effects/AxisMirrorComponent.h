#pragma once

#include <limits>

#include "velto/scene/SceneObject.h"

// Mirrors a part of an effect for a character that faces left.
class AxisMirrorComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<AxisMirrorComponent>& c);

  // False puts back the pose from its creation.
  void Apply(bool mirrored);

  void OnCreated() override;

  bool IsRotateX = true;
  bool IsRotateY = false;
  bool IsMirrorPositionX = false;
  bool IsMirrorRotationX = false;
  bool IsMirrorRotationY = false;
  bool IsMirrorRotationZ = false;
  bool IsJustMirrorScaleX = false;

 private:
  void MirrorLocalPose();

  velto::Quaternion _initLocalRot;
  velto::Vector3 _initLocalPos{0, 0, 0};
  velto::Vector3 _initLocalScale{1, 1, 1};
  float _rotTransX = 0;
  float _rotTransY = std::numeric_limits<float>::lowest();
  bool _hasFlip = false;
};

class AxisMirror final : public AxisMirrorComponent {};
