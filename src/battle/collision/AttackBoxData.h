#pragma once

#include "velto/animation/HumanoidBone.h"
#include "velto/core/Class.h"
#include "velto/core/Vector.h"

// A fighter's attack box in world units, for display only.
class AttackBoxData : public velto::Shared {
 public:
  static void Describe(velto::Class<AttackBoxData>& c);

  // From hundredths.
  static velto::Ref<AttackBoxData> CreateAttackBoxData(int offsetX, int offsetY, int width,
                                                       int height);

  velto::Vector2 Offset{0, 0};
  float Width = 0.5f;
  float Height = 0.5f;
  bool IsFollowBone = false;
  velto::HumanoidBone FollowBone = velto::HumanoidBone::LastBone;
};
