#pragma once

#include <string>
#include <vector>

#include "velto/core/Color.h"
#include "velto/scene/Component.h"

// One layout of the result photo.
class BattleResultPhotoConfig : public velto::Shared {
 public:
  static void Describe(velto::Class<BattleResultPhotoConfig>& c);

  std::string key;
  velto::Vector3 position{0};
  velto::Vector3 scale{0};
  velto::Color bgColor{0.015686275f, 0.003921569f, 0.1254902f, 1};
};

// The layouts of the photo that a battle's result shows.
class BattleResultPhotoComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BattleResultPhotoComponent>& c);

  std::vector<velto::Ref<BattleResultPhotoConfig>> configs;
};

class BattleResultPhoto final : public BattleResultPhotoComponent {};
