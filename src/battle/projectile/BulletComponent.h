#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/collision/RectBox.h"
#include "battle/projectile/BulletProperty.h"
#include "velto/core/Callback.h"
#include "velto/scene/SceneObject.h"

class XEffectComponent;

// A pooled projectile.
class BulletComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BulletComponent>& c);

  // Gets the projectile and what it hit, or null at the end of its way. Only true accepts the hit.
  using HitCallback = velto::Callback<bool(BulletComponent*, velto::Transform*)>;
  // A missing list is not the same as an empty one: it puts the floor at 0.
  using Targets = std::optional<std::vector<velto::Handle<velto::Transform>>>;

  // Starts a flight from where the projectile stands.
  void Fire(velto::Vector3 destination, BulletProperty& flight, Targets targets, HitCallback onHit);
  void ForceFixedUpdate(float dt);
  void Stop();
  // The pool calls this whenever it takes the projectile back, stopped or not.
  void OnReturnedToPool();

  velto::Ref<velto::SceneObject> fireEffectTemplate;
  velto::Ref<velto::SceneObject> flyEffectTemplate;
  velto::Ref<velto::SceneObject> hitEffectTemplate;
  velto::Ref<BulletProperty> property;
  bool checkEnable = true;
  int gid = 0;          // the effect id while it is live
  std::string resPath;  // names its pool
  bool isHit = false;
};

class Bullet final : public BulletComponent {};
