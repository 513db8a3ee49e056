#pragma once

#include <optional>

#include "battle/collision/BoxConfigObject.h"
#include "velto/scene/SceneObject.h"

// On a projectile's flight effect: where the projectile hits, and where it warns.
class BulletHitBox : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BulletHitBox>& c);

  // In hundredths, for a flight to the side `flip`; none without the configuration.
  std::optional<RectBox> GetFixedHitBox(int flip) const { return Place(HitBoxConfig.Get(), flip); }
  std::optional<RectBox> GetFixedWarningBox(int flip) const {
    return Place(WarningBoxConfig.Get(), flip);
  }

  velto::Ref<BoxConfigObject> HitBoxConfig;
  velto::Ref<BoxConfigObject> WarningBoxConfig;

 private:
  std::optional<RectBox> Place(const BoxConfigObject* config, int flip) const {
    if (!config) return std::nullopt;
    return config->PlaceAt(GetTransform().GetPosition(), flip);
  }
};

class BulletHitBoxWrapper final : public BulletHitBox {};
