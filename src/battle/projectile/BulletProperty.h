#pragma once

#include <limits>

#include "velto/core/Class.h"
#include "velto/core/Vector.h"

// How a projectile flies. The projectile shares the record with whoever fired it.
class BulletProperty : public velto::Shared {
 public:
  static void Describe(velto::Class<BulletProperty>& c);

  // The values of bulletType. A projectile of any other never moves.
  static constexpr int kNormal = 0;
  static constexpr int kPierce = 1;
  static constexpr int kCoin = 2;

  float gravity = 0;
  float time = 2;
  float speed = 0;
  float traceSpeed = 0;
  bool follow = false;
  float minHeight = std::numeric_limits<float>::max();
  int bulletType = kNormal;
  float attackInterval = 0;
  int bulletLevel = 0;
  float pveSpeedScale = 1;
  velto::Vector3 fireVector3{0, 0, 0};
};

// The projectile settings of an attack asset. Only scripts read what it adds.
class AttackSfxProperty : public BulletProperty {
 public:
  static void Describe(velto::Class<AttackSfxProperty>& c);

  int damageTotal = 1;
  float damageInterval = 0.1f;
  bool through = false;
};
