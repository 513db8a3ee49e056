// The ways in which a projectile flies. The order of the float operations is part of the rules.
#include "battle/projectile/BulletComponent.h"
#include "scripting/core/BasicTool.h"
#include "velto/core/Random.h"

using namespace velto;

namespace {

constexpr float kGravityScale = 0.01f;
constexpr float kChestHeight = 1;

constexpr float kCoinLift = 0.8f;
constexpr float kCoinLiftSpeed = 7;
constexpr float kCoinScatterSpeed = 9;
constexpr float kCoinReturnSpeed = 12;
constexpr float kCoinScatterWidth = 4;
constexpr float kCoinLeastRise = 0.5f;
constexpr float kCoinMostRise = 1;
constexpr float kCoinWaitReach = 0.25f;
constexpr float kCoinAbsorbReach = 0.2f;

// Goes through hundredths and back, so 1.234 becomes 1.23.
Vector3 RoundToHundredths(Vector3 v) {
  const auto round = [](float units) { return FromHundredths(ToHundredths(units)); };
  return {round(v.x), round(v.y), round(v.z)};
}

Vector3 ChestOf(const Transform& target) {
  const Vector3 feet = target.GetPosition();
  return {feet.x, feet.y + kChestHeight, 0};
}

}  // namespace

void BulletComponent::Aim(Vector3 destination) {
  destination.z = 0;
  const Vector3 way = destination - GetTransform().GetPosition();
  _flip = way.x < 0 ? -1 : 1;
  // Scripts expect both: the record changes at every firing, and y is divided by the time twice.
  const float g = property->gravity *= kGravityScale;
  const float t = property->time;
  velocity_ = {0, 0, 0};
  // Dividing by such a time would give infinities or NaN, so the flight starts with no velocity
  // instead.
  if (t == 0 || !std::isfinite(t)) return;
  // With a way of (10, 4), a time of 2 and g at 10, x is 10 / 2 = 5 and y is (4 / 2 + 2 * 10 *
  // 0.5) / 2 = 6.
  velocity_ = RoundToHundredths({way.x / t, (way.y / t + t * g * 0.5f) / t, way.z / t});
  // Scaled after the rounding, and only along x, so outside PVP the speed need not be a whole
  // number of hundredths.
  if (!BasicTool::GetIsPVP()) velocity_.x *= property->pveSpeedScale;
}

void BulletComponent::ForceFixedUpdate(float dt) {
  // Before the first Fire, _isStop is still false, so a projectile whose property a script has set
  // would pass IsFlying; the zero flight number keeps it still.
  if (flight_ == 0 || !IsFlying(flight_)) return;
  switch (property->bulletType) {
    case BulletProperty::kNormal:
      return fireVector3 == Vector3(0) ? TraceTranslate(dt) : TraceG(dt);
    case BulletProperty::kPierce:
      return OnPirce(dt);
    case BulletProperty::kCoin:
      return OnCoin(dt);
    default:
      return;
  }
}

void BulletComponent::TraceG(float dt) {
  Transform& transform = GetTransform();
  // rise_ is already a distance per step, so it is not multiplied by dt again: 0.2 with a gravity
  // of -1 and a dt of 0.02 gives a step of 0.18. Gravity is added here, while OnPirce and
  // TraceTranslate subtract it.
  rise_ += property->gravity * dt;
  transform.Translate({fireVector3.x * dt * transform.GetRight().x, rise_, 0}, Space::World);
  elapseTime_ += dt;
}

void BulletComponent::TraceTranslate(float dt) {
  // The first step after creation or EndFlight only sets the flag: the projectile stays where it
  // is and no time is counted.
  if (!std::exchange(_hasDelayFlying, true)) return;
  if (property->follow && GetFirstTarget()) inTraceMode_ = true;
  if (!checkEnable) return;
  elapseTime_ += dt;
  // Past its time a weightless flight merely stands still. HitRunOut is what ends it.
  if (property->gravity == 0 && elapseTime_ > property->time) return;
  if (inTraceMode_) return Home(dt);

  Transform& transform = GetTransform();
  velocity_.y -= property->gravity * dt;
  if (BasicTool::GetIsPVP()) transform.SetRight(Normalized(velocity_));
  // Overrides what gravity did to y, so the fall does not build up from step to step. The heading
  // was set before this and does not show it.
  if (property->traceSpeed != 0) velocity_.y = property->traceSpeed;
  transform.Translate(RoundToHundredths(velocity_ * dt), Space::World);
}

// Once the target is gone, it keeps its heading.
void BulletComponent::Home(float dt) {
  Transform& transform = GetTransform();
  if (const Transform* target = GetFirstTarget())
    transform.SetRight(Normalized(ChestOf(*target) - transform.GetPosition()));
  transform.Translate(transform.GetRight() * property->traceSpeed * dt, Space::World);
}

// A coin rises, scatters to a random point, and then flies to its first target.
void BulletComponent::OnCoin(float dt) {
  const Transform* target = GetFirstTarget();
  // Without a live first target the coin has nowhere to go, so it stops at whatever stage it is,
  // and the callback hears nothing.
  if (!target) return Stop();
  switch (coinStage_) {
    case CoinStage::Start:
      waitPosition = GetTransform().GetPosition() + Vector3(0, kCoinLift, 0);
      coinStage_ = CoinStage::Lift;
      return;
    case CoinStage::Lift:
    case CoinStage::Scatter:
      return OnChase(dt);
    case CoinStage::Return:
      return OnRetrun(ChestOf(*target), dt);
    case CoinStage::Absorbed:
      return;
  }
}

void BulletComponent::OnChase(float dt) {
  const bool isLift = coinStage_ == CoinStage::Lift;
  if (!Approach(waitPosition, isLift ? kCoinLiftSpeed : kCoinScatterSpeed, dt, kCoinWaitReach))
    return;
  coinStage_ = isLift ? CoinStage::Scatter : CoinStage::Return;
  if (!isLift) return;
  // The scatter point is counted from where the coin really is, not from the lift point, which it
  // may have missed by up to the reach or by an overlong step.
  waitPosition = GetTransform().GetPosition();
  waitPosition.x += Random::Shared().Range(-kCoinScatterWidth, kCoinScatterWidth);
  waitPosition.y += Random::Shared().Range(kCoinLeastRise, kCoinMostRise);
  // These calls can run scripts, so the stage and the new point are set before them.
  ShowFlyEffect(true);
  ShowFireEffect(false);
}

void BulletComponent::OnRetrun(Vector3 aim, float dt) {
  if (!Approach(aim, kCoinReturnSpeed, dt, kCoinAbsorbReach)) return;
  // Set before the callback runs. If it refuses, the coin stays put and offers nothing more; if it
  // fires the coin again, the new flight's Start stage is not overwritten.
  coinStage_ = CoinStage::Absorbed;
  OnHit(nullptr);
}

// A step that passes the point also arrives: long steps would else swing round it for ever.
bool BulletComponent::Approach(Vector3 point, float speed, float dt, float reach) {
  Transform& transform = GetTransform();
  const Vector3 way = point - transform.GetPosition();
  transform.Translate(Normalized(way) * dt * speed, Space::World);
  // At speed 12 and a dt of 0.05 a step is 0.6. From 0.3 away it ends 0.3 beyond the point,
  // outside a reach of 0.2, but 0.6 >= 0.3 still counts as arrival.
  return Distance(point, transform.GetPosition()) <= reach || dt * speed >= Magnitude(way);
}
