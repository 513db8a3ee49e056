/*
 * Runs a projectile from its creation through any number of flights. OnCreated builds the effects
 * once; Fire takes the record, targets and callback of a flight, aims it and starts the effects.
 * Hits pass through OfferTargets to OnHit, and an accepted one leads to Stop, which ends the
 * flight and plays the hit effect. Callbacks and effect switches can call back into this object,
 * so flight_ changes at every start and end, and code that calls out compares it with a copy taken
 * before.
 */
#include "battle/projectile/BulletComponent.h"

#include <algorithm>

#include "battle/collision/BoxesManager.h"
#include "battle/fighter/HeroComponent.h"
#include "battle/projectile/BulletHitBox.h"
#include "render/effects/XEffectManager.h"
#include "scripting/core/GLog.h"
#include "velto/physics/Collider.h"

using namespace velto;

namespace {

constexpr float kOneShot = 0;
constexpr float kLooping = -1;

XEffectComponent* MakeEffect(Ref<SceneObject> source) {
  if (!source) return nullptr;
  SceneObject& instance = Instantiate(*source);
  auto* effect = instance.IsAlive() ? instance.GetComponent<XEffectComponent>() : nullptr;
  // A template without an XEffectComponent leaves no stray copy in the scene: the instance goes
  // and the caller gets null.
  if (!effect) Destroy(&instance);
  return effect;
}

Collider* MakeTrigger(const Handle<XEffectComponent>& effect) {
  auto* collider = effect ? effect->GetComponent<Collider>() : nullptr;
  if (collider) collider->isTrigger = true;
  return collider;
}

// Switching an effect on or off can reach Lua, which may destroy it or its projectile.
void Show(const Handle<XEffectComponent>& effect, bool show) {
  if (effect) effect->GetSceneObject().SetActive(show);
}

void PlayOnce(const Handle<XEffectComponent>& effect, Ref<SceneObject> source, Transform& at) {
  if (!effect) return;
  SceneObject& object = effect->GetSceneObject();
  effect->Initialize(&at.GetSceneObject(), at.GetPosition(), at.GetRotation(),
                     source ? *source : object, kOneShot);
  Show(effect, true);
  // Showing the effect may have destroyed it or the projectile, so both are checked again before
  // one becomes the child of the other.
  if (effect && at.IsAlive() && !at.IsDoomed()) object.GetTransform().SetParent(&at);
}

// A bottom below 0 is raised to 0 while the size stays whole: a collider from -0.5 to 1.5 gives 0
// and a height of 200.
RectBox GetBoundingRect(const Collider& collider) {
  const Bounds bounds = collider.GetBounds();
  return {ToHundredths(bounds.GetMin().x), ToHundredths(std::max(0.0f, bounds.GetMin().y)),
          ToHundredths(bounds.GetSize().x), ToHundredths(bounds.GetSize().y)};
}

void ReportMissingHitBox() { GLog::LogError("BULLET DO NOT HAVE A HIT BOX!"); }

}  // namespace

void BulletComponent::Describe(Class<BulletComponent>& c) {
  using Self = BulletComponent;
  c.Base<ScriptBehaviour>()
      .Doc("A pooled projectile. XEffectManager fires and steps it.")
      .Field("fireEffectTemplate", &Self::fireEffectTemplate)
      .Field("flyEffectTemplate", &Self::flyEffectTemplate)
      .Field("hitEffectTemplate", &Self::hitEffectTemplate)
      .Field("property", &Self::property)
      .Field("checkEnable", &Self::checkEnable)
      .Doc("False halts a straight flight and its run-out check.")
      .Field("gid", &Self::gid)
      .Doc("The effect id while it is live. It differs between peers.")
      .Field("resPath", &Self::resPath)
      .Field("isHit", &Self::isHit)
      .Method("Fire(destination, property, targets, onHit)", &Self::Fire)
      .Doc("Multiplies `property.gravity` by 0.01 in place. Only true from `onHit` accepts a hit.")
      .Method("ForceFixedUpdate(dt)", &Self::ForceFixedUpdate)
      .Method("Stop", &Self::Stop)
      .Method("SetIsHit(isHit)", [](Self& self, bool hit) { self.isHit = hit; })
      .Method("GetFlyEffectTrans", &Self::GetFlyEffectTrans);
}

void BulletComponent::OnCreated() {
  fireEffect_ = MakeEffect(fireEffectTemplate);
  flyEffect_ = MakeEffect(flyEffectTemplate);
  hitEffect_ = MakeEffect(hitEffectTemplate);
  // Called only to turn the collider into a trigger. Hits are tested with the flight effect's
  // collider, which is the one that is kept.
  MakeTrigger(fireEffect_);
  collider_ = MakeTrigger(flyEffect_);
  if (flyEffect_) hitBox_ = flyEffect_->GetComponent<BulletHitBox>();
  if (!hitEffect_) return;
  // The end of the hit effect is what sends a stopped projectile back to the manager. The callback
  // holds a handle, not a bare pointer, because the projectile may be gone by then.
  hitEffect_->eventCallBack = [self = Handle<BulletComponent>(this)](
                                  XEffectComponent*, XEffectComponent::EffectEventType event) {
    if (event == XEffectComponent::EffectEventType::FINISHED)
      XEffectManager::Instance().DestroyBullet(self.Get());
  };
  hitEffect_->GetTransform().SetParent(&GetTransform());
}

void BulletComponent::OnDestroyed() {
  BoxesManager::Instance().ForgetBullet(*this);
  EndFlight();
  // They are not its children before the first flight, nor ever if they do not follow it.
  for (const Handle<XEffectComponent>& effect : {fireEffect_, flyEffect_, hitEffect_}) {
    if (effect) Destroy(&effect->GetSceneObject());
  }
}

void BulletComponent::Fire(Vector3 destination, BulletProperty& flight, Targets targets,
                           HitCallback onHit) {
  if (IsDoomed()) return;
  GetTransform().SetParent(nullptr);
  property = &flight;
  hitTargets = std::move(targets);
  hitCallback_ = std::move(onHit);
  // Aim reads the record through property and the start from the transform, so both must be in
  // place before it.
  Aim(destination);
  elapseTime_ = elapseinterval = 0;
  inTraceMode_ = isHit = _isStop = false;
  checkEnable = true;
  coinStage_ = CoinStage::Start;
  minHeight = flight.minHeight;
  fireVector3 = flight.fireVector3;
  rise_ = fireVector3.y;
  // Makes the checks of an earlier flight fail, even when the projectile is fired again from
  // within its own callback.
  ++flight_;
  // Only normal flights join the collision pass. A pierce flight tests its targets in OnPirce, and
  // a coin ends by reaching its target.
  if (flyEffect_ && flight.bulletType == BulletProperty::kNormal)
    BoxesManager::Instance().RegisterBullet(*this);
  StartEffects();
}

void BulletComponent::StartEffects() {
  // Each switch below can run scripts that stop the projectile or fire it again, so the flight is
  // checked before the next effect starts.
  const unsigned flight = flight_;
  Show(hitEffect_, false);
  if (IsFlying(flight)) PlayOnce(fireEffect_, fireEffectTemplate, GetTransform());
  if (!flyEffect_ || !IsFlying(flight)) return;
  // The effect carries the boxes, so its pose must have the same bits in a reused projectile as in
  // a new one, where it has no parent yet.
  Transform& carrier = flyEffect_->GetTransform();
  carrier.SetParent(nullptr, false);
  const Ref<SceneObject> source = flyEffectTemplate;
  flyEffect_->Initialize(&GetSceneObject(), source ? *source : carrier.GetSceneObject(), kLooping);
  // Only a child has its offset cleared; zero would send an effect without a parent to the world
  // origin.
  if (carrier.GetParent() == &GetTransform()) carrier.SetLocalPosition({0, 0, 0});
  ShowFlyEffect(true);
}

void BulletComponent::ShowFlyEffect(bool show) { Show(flyEffect_, show); }
void BulletComponent::ShowFireEffect(bool show) { Show(fireEffect_, show); }

void BulletComponent::Stop() {
  if (_isStop) return;
  LeaveCollisionPass();
  // The flight is closed before any effect is switched, so a script that calls Stop from there
  // returns at once.
  EndFlight();
  // Taken after EndFlight, which has itself moved the number on. If it differs below, a script has
  // fired the projectile again or returned it to the pool, and the hit effect must not play over
  // that.
  const unsigned flight = flight_;
  ShowFlyEffect(false);
  if (flight != flight_) return;
  if (!hitEffect_) return XEffectManager::Instance().AddDestroyBullet(this);
  PlayOnce(hitEffect_, hitEffectTemplate, GetTransform());
}

// The scripts may have changed the record's type since the projectile was registered.
void BulletComponent::LeaveCollisionPass() {
  BoxesManager& boxes = BoxesManager::Instance();
  if (flyEffect_ && property && property->bulletType == BulletProperty::kNormal) {
    boxes.UnRegisterBullet(*this);
  } else {
    boxes.ForgetBullet(*this);
  }
}

// Unlike Stop, this neither switches effects nor queues the projectile for its return, since the
// pool is already taking it.
void BulletComponent::OnReturnedToPool() {
  BoxesManager::Instance().ForgetBullet(*this);
  EndFlight();
}

void BulletComponent::EndFlight() {
  _isStop = true;
  _hasDelayFlying = false;
  ++flight_;
  hitCallback_ = nullptr;
}

bool BulletComponent::IsFlying(unsigned flight) const {
  return flight == flight_ && !_isStop && property && !IsDoomed();
}

Transform* BulletComponent::GetFirstTarget() const {
  return hitTargets && !hitTargets->empty() ? Live(hitTargets->front()) : nullptr;
}

// Each target that is not hit lowers the floor to its feet.
template <class Test>
bool BulletComponent::OfferTargets(Test isTouching) {
  const unsigned flight = flight_;
  if (!hitTargets) minHeight = 0;
  // The callback may replace or clear the list, so the loop uses an index and checks the flight
  // and the size anew on each round, where iterators could dangle.
  for (std::size_t i = 0; IsFlying(flight) && hitTargets && i < hitTargets->size(); ++i) {
    Transform* target = Live((*hitTargets)[i]);
    if (!target) continue;
    // A refused hit counts as a miss, and the next target is still offered. With the floor at 3
    // and two missed targets whose feet are at 1.2 and 0.5, the floor ends at 0.5.
    if (isTouching(*target) && OnHit(target)) return true;
    if (IsFlying(flight) && target->IsAlive())
      minHeight = std::min(minHeight, target->GetPosition().y);
  }
  return false;
}

bool BulletComponent::HitDetection() {
  return OfferTargets([&](Transform& target) { return IsIntersect(target); });
}

bool BulletComponent::CallHitDetection(Touched touched) {
  return OfferTargets(
      [&](Transform& target) { return std::ranges::find(touched, &target) != touched.end(); });
}

void BulletComponent::OnPirce(float dt) {
  const unsigned flight = flight_;
  Transform& transform = GetTransform();
  velocity_.y -= property->gravity * dt;
  transform.SetRight(Normalized(velocity_));
  transform.SetPosition(transform.GetPosition() + velocity_ * dt);
  elapseTime_ += dt;
  elapseinterval += dt;
  // The callback only hears of these hits: none is accepted, whatever it answers.
  OfferTargets([&](Transform& target) {
    if (!IsIntersect(target) || elapseinterval < property->attackInterval) return false;
    // Restarting the clock here means that a positive interval lets through one hit per step at
    // most, however many targets are touched. With an interval of 0.5 and steps of 0.2, the first
    // hit can come at the third step, at 0.6.
    elapseinterval = 0;
    HitCallback{hitCallback_}(this, &target);
    return false;
  });
  // The callback may have ended the flight, so its time is looked at only if it is still the same
  // one.
  if (IsFlying(flight) && elapseTime_ >= property->time) Stop();
}

void BulletComponent::HitRunOut() {
  if (!checkEnable || !IsFlying(flight_)) return;
  const bool falls = !inTraceMode_ && property->gravity != 0;
  // A falling flight is judged by height alone, the others by time alone. If the callback answers
  // false to the null target, the flight goes on and is offered its end again at the next check.
  if (falls ? GetTransform().GetPosition().y <= minHeight : elapseTime_ > property->time)
    OnHit(nullptr);
}

bool BulletComponent::OnHit(Transform* target) {
  const unsigned flight = flight_;
  // A copy, because the callback may stop the projectile, and EndFlight then clears hitCallback_
  // while it is still running.
  const HitCallback callback = hitCallback_;
  if (callback && !callback(this, target)) return false;
  // If the callback has already ended this flight or begun another, the hit still counts as
  // accepted, but there is nothing left to stop.
  if (flight == flight_) Stop();
  return true;
}

// A flight effect that is no child would else move once a frame, and its boxes with it.
void BulletComponent::PlaceBoxes() const {
  if (flyEffect_) flyEffect_->FollowOwner();
}

bool BulletComponent::IsIntersect(Transform& target) const {
  PlaceBoxes();
  // A hero is tested box by box, in hundredths. One without damage boxes is not hit, as its
  // collider is not tried instead.
  if (auto* hero = collider_ ? target.GetComponent<HeroComponent>() : nullptr) {
    const RectBox own = GetBoundingRect(*collider_);
    return std::ranges::any_of(hero->GetReceiveDamageBoxesRect(),
                               [&](const RectBox& box) { return own.Touches(box); });
  }
  const auto* other = target.GetComponent<Collider>();
  if (!other) return false;
  // Without a collider of its own, the projectile counts as a single point at its position.
  return collider_ ? collider_->GetBounds().Intersects(other->GetBounds())
                   : other->GetBounds().Contains(GetTransform().GetPosition());
}

RectBox BulletComponent::GetBulletHitBox() const {
  PlaceBoxes();
  // A hit box component without a configuration gives a default box and no report; only a missing
  // component is logged.
  if (hitBox_) return hitBox_->GetFixedHitBox(_flip).value_or(RectBox());
  ReportMissingHitBox();
  return {};
}

// Returns no value where GetBulletHitBox returns a default box, so the caller can tell that there
// is no warning area.
std::optional<RectBox> BulletComponent::GetBulletWarningBox() const {
  PlaceBoxes();
  if (hitBox_) return hitBox_->GetFixedWarningBox(_flip);
  ReportMissingHitBox();
  return std::nullopt;
}

Transform* BulletComponent::GetFlyEffectTrans() const {
  return flyEffect_ ? &flyEffect_->GetTransform() : nullptr;
}
