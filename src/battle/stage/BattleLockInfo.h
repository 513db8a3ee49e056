#pragma once

#include <vector>

#include "velto/assets/Asset.h"

// The x positions at which one lock holds the fighters and the camera.
class BattleLockObject : public velto::Shared {
 public:
  static void Describe(velto::Class<BattleLockObject>& c);

  float xPos = 0;
  float heroBlockxPos = 0;
  float xMovePos = 0;
  float xCamBlock = 0;
  float lxheroBlockxPos = 0;
  float lxCamBlock = 0;
};

// The locks of one stage.
class BattleLockInfo : public velto::Shared {
 public:
  static void Describe(velto::Class<BattleLockInfo>& c);

  int stageId = 0;
  std::vector<velto::Ref<BattleLockObject>> blockList;
};

// Locks that are kept apart from any level.
class BattleLockTemplateObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<BattleLockTemplateObject>& c);

  std::vector<velto::Ref<BattleLockInfo>> battleLockList;
};
