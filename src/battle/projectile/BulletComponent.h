#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/collision/RectBox.h"
#include "battle/projectile/BulletProperty.h"
#include "velto/core/Callback.h"
#include "velto/scene/SceneObject.h"

class BulletHitBox;
class XEffectComponent;

namespace velto {
class Collider;
}

// A pooled projectile: flies in the steps that the scripts give it, shows its three effects, and
// offers what it hits to a callback. Flights use no trigonometry, so that both peers agree.
// BulletComponent.cpp has its life and its hits, BulletFlights.cpp its ways to fly.
class BulletComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BulletComponent>& c);

  // Gets the projectile and what it hit, or null at the end of its way. Only true accepts the hit.
  using HitCallback = velto::Callback<bool(BulletComponent*, velto::Transform*)>;
  using Transforms = std::vector<velto::Handle<velto::Transform>>;
  // A missing list is not the same as an empty one: it puts the floor at 0.
  using Targets = std::optional<Transforms>;
  using Touched = std::span<velto::Transform* const>;

  void OnCreated() override;
  void OnDestroyed() override;

  // Starts a flight from where the projectile stands.
  void Fire(velto::Vector3 destination, BulletProperty& flight, Targets targets, HitCallback onHit);
  void ForceFixedUpdate(float dt);
  void Stop();
  // The pool calls this whenever it takes the projectile back, stopped or not.
  void OnReturnedToPool();

  // Both offer the targets that are hit to the callback, and say whether it accepted one. The
  // first goes by colliders, the second by what the collision pass found.
  virtual bool HitDetection();
  virtual bool CallHitDetection(Touched touched);
  // Ends a flight whose time is up or that has fallen to its floor.
  void HitRunOut();

  RectBox GetBulletHitBox() const;
  std::optional<RectBox> GetBulletWarningBox() const;
  velto::Transform* GetFlyEffectTrans() const;

  velto::Ref<velto::SceneObject> fireEffectTemplate;
  velto::Ref<velto::SceneObject> flyEffectTemplate;
  velto::Ref<velto::SceneObject> hitEffectTemplate;
  velto::Ref<BulletProperty> property;
  bool checkEnable = true;
  int gid = 0;          // the effect id while it is live
  std::string resPath;  // names its pool
  bool isHit = false;

 protected:
  // Tells the flight under way from a later one: a callback may stop the projectile, return it to
  // the pool and fire it again.
  unsigned GetFlight() const { return flight_; }
  bool IsFlying(unsigned flight) const;

  bool IsIntersect(velto::Transform& target) const;
  bool OnHit(velto::Transform* target);

 private:
  enum class CoinStage { Start, Lift, Scatter, Return, Absorbed };

  // Null too for one that is being destroyed, which would else count until the frame's end.
  velto::Transform* GetFirstTarget() const;
  template <class Test>
  bool OfferTargets(Test isTouching);

  void Aim(velto::Vector3 destination);
  void StartEffects();
  void ShowFlyEffect(bool show);
  void ShowFireEffect(bool show);
  void PlaceBoxes() const;
  void LeaveCollisionPass();
  void EndFlight();

  void TraceG(float dt);
  void TraceTranslate(float dt);
  void Home(float dt);
  void OnPirce(float dt);
  void OnCoin(float dt);
  void OnChase(float dt);
  void OnRetrun(velto::Vector3 aim, float dt);
  // Says whether it has come within reach.
  bool Approach(velto::Vector3 point, float speed, float dt, float reach);

  velto::Handle<XEffectComponent> fireEffect_;
  velto::Handle<XEffectComponent> flyEffect_;
  velto::Handle<XEffectComponent> hitEffect_;
  velto::Handle<velto::Collider> collider_;
  velto::Handle<BulletHitBox> hitBox_;

  Targets hitTargets;
  HitCallback hitCallback_;
  velto::Vector3 velocity_{0, 0, 0};
  velto::Vector3 fireVector3{0, 0, 0};
  float rise_ = 0;  // of a ballistic flight, per step
  float elapseTime_ = 0;
  float elapseinterval = 0;  // since the last pierce hit
  float minHeight = 0;
  int _flip = 1;
  bool inTraceMode_ = false;
  bool _hasDelayFlying = false;
  bool _isStop = false;
  unsigned flight_ = 0;

  CoinStage coinStage_ = CoinStage::Start;
  velto::Vector3 waitPosition{0, 0, 0};
};

class Bullet final : public BulletComponent {};

// A marker that templates carry.
class CombineMissileEffect final : public velto::ScriptBehaviour {};
