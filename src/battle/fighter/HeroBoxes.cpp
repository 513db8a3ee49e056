// The fighter's side of the collision pass: its boxes, its logic positions and the verdicts.
#include <algorithm>

#include "battle/collision/BoxesManager.h"
#include "battle/data/HeroAttackCheckPointObject.h"
#include "battle/fighter/HeroComponent.h"
#include "render/post/PostEffectManager.h"
#include "scripting/core/BasicTool.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/animation/Animator.h"
#include "velto/physics/BoxCollider.h"

using namespace velto;

namespace {

// With the next constant, keeps the bounding rectangle of a tiny collider at least 1 unit wide
// and, for a standing fighter, 2 high, before FloatCorrection and the margin.
constexpr float kLeastHalfWidth = 0.5f;
constexpr float kLeastHeight = 2;
constexpr float kBoundingMargin = 0.01f;
constexpr float kColliderHalfWidth = 0.51f;
constexpr int kNoReceiver = -1;

// Uses the world scale, so a mirrored parent counts as well. A scale of exactly zero gives 1.
int FacingOf(const Transform& center) { return center.GetWorldScale().x < 0 ? -1 : 1; }

// Turns a box in hundredths into a point in units. With MinX 100 and Width 50 the x is (100 + 25)
// / 100 = 1.25. The extent is halved as a float, so an odd width keeps its half.
Vector3 MiddleOf(const RectBox& box) {
  const auto middle = [](int min, int extent) {
    return (static_cast<float>(min) + static_cast<float>(extent) * 0.5f) / kHundredthsPerUnit;
  };
  return {middle(box.MinX, box.Width), middle(box.MinY, box.Height), 0};
}

}  // namespace

// Called from Describe, and adds to the same class description.
void HeroComponent::DescribeBoxes(Class<HeroComponent>& c) {
  using Self = HeroComponent;
  c.StaticField("FloatCorrection", &FloatCorrection)
      .Field("BodyCollider", &Self::BodyCollider)
      .Field("BodyBox", &Self::BodyBox)
      .Field("IsDrawBoxes", &Self::IsDrawBoxes)
      .Field("BodyMeeting", &Self::BodyMeeting, Script | WriteOnly)
      .Field("TransMeeting", &Self::TransMeeting, Script | WriteOnly)
      .Field("ReceiveAttackWarning", &Self::ReceiveAttackWarning, Script | WriteOnly)
      .Field("HugOther", &Self::HugOther, Script | WriteOnly)
      .Property("LastPos", [](Self& self) { return self._bodyTrack.GetLastPos(); })
      .Property("LastTransPos", [](Self& self) { return self._transTrack.GetLastPos(); })
      .Method("EnableBoxes(flags)", &Self::EnableBoxes)
      .Doc("1 is the body box, 2 the receive-damage boxes, 4 the attack box.")
      .Method("DisableBoxes(flags)", &Self::DisableBoxes)
      .Method("IsHitEventHits(checkData, target, callback)", &Self::IsHitEventHits)
      .Doc("Starts an attack, and always gives false. The callback gets ids and points, once.")
      .Method("AttackEnd", &Self::AttackEnd)
      .Method("AnimationAttackWarning(event)", &Self::AnimationAttackWarning)
      .Method("AttackWarningEnd", &Self::AttackWarningEnd)
      .Method("AnimationHug(event)", &Self::AnimationHug)
      .Method("AnimationHugEnd(event)", [](Self& self, AnimationEvent*) { self.HugEnd(); })
      .Method("AnimationBodyBox(event)", &Self::AnimationBodyBox)
      .Method("IsColliderHitDamageBoxes(position, collider)", &Self::IsColliderHitDamageBoxes)
      .Method("GetBoundingRect",
              [](Self& self) {
                return self.GetBoundingRect(&self.GetTransform(), self.BodyCollider.Get(),
                                            self._isSquat, self.SquatHeight);
              })
      .Method("GetBoundingRect(transform, collider)",
              [](Self& self, Transform* transform, Collider* collider) {
                // Without a squat argument the rectangle is that of a standing fighter, even if
                // this one squats; the form without arguments passes the real squat state.
                return self.GetBoundingRect(transform, collider, false, 0);
              })
      .Method("GetBoundingRect(transform, collider, isSquat, squatHeight)", &Self::GetBoundingRect)
      .Method("SetNextMovePos(position, isBound, isForceMove)", &Self::SetNextMovePos)
      .Method("SetNextTransMovePos(position, isBound, isForceMove)", &Self::SetNextTransMovePos)
      .Method("DrawGL", [](Self&) {})
      .Doc("Does nothing.");
}

// In PvP the boxes stand at the position last handed to the body track, not where the model is
// drawn. Elsewhere the transform decides.
Vector3 HeroComponent::GetFixedPosition() const {
  return BasicTool::GetIsPVP() ? _bodyTrack.GetNextPos() : GetTransform().GetPosition();
}

// The common step for attack, warning and hug boxes: position to hundredths, then mirroring by the
// side the centre faces. Without a centre there is no box.
std::optional<RectBox> HeroComponent::PlaceBox(const BoxLayout& layout, Vector3 position) const {
  const Transform* center = GetCenter();
  if (!center) return {};
  return layout.PlaceAt(ToHundredths(position.x), ToHundredths(position.y), FacingOf(*center));
}

// There is a box only between IsHitEventHits and the end of the attack, and only while the
// AttackBox flag is set.
std::optional<RectBox> HeroComponent::GetAttackBoxRect() const {
  if (!_attackCheckData || !GetBoxesFlag(eBoxesFlag::AttackBox)) return {};
  const HeroAttackCheckPointObject& attack = *_attackCheckData;
  // An attack that follows a bone falls back to the fighter's own position if there is no animator
  // or the bone is missing.
  Animator* poser = attack.IsAttackBoxFollowBone ? GetComponent<Animator>() : nullptr;
  const Transform* bone = poser ? poser->GetBoneTransform(attack.bone) : nullptr;
  return PlaceBox(attack.GetLayout(), bone ? bone->GetPosition() : GetFixedPosition());
}

// Asks for no box flag, unlike the attack box: the warning data alone decides.
std::optional<RectBox> HeroComponent::GetAttackWarningBoxRect() const {
  if (!_attackWarningData.Valid()) return {};
  return PlaceBox(_attackWarningData.Box->GetLayout(), GetFixedPosition());
}

std::optional<HugRectBox> HeroComponent::GetHugBoxRect() const {
  if (!_hugConfigData) return {};
  const std::optional<RectBox> box = PlaceBox(_hugConfigData->GetLayout(), GetFixedPosition());
  if (!box) return {};
  return HugRectBox{*box, _hugConfigData->HugType};
}

// Returns a buffer that the next call clears and fills again, so a caller must copy what it wants
// to keep.
const std::vector<RectBox>& HeroComponent::GetReceiveDamageBoxesRect() {
  // Cleared before the checks, so that a fighter with its hurt boxes off gives an empty list and
  // not the boxes of the previous call.
  _receiveDamageBoxes.clear();
  const Transform* center = GetCenter();
  if (!BodyBox || !GetBoxesFlag(eBoxesFlag::HurtBox) || !center) return _receiveDamageBoxes;
  const Vector3 position = GetFixedPosition();
  const int x = ToHundredths(position.x);
  const int y = ToHundredths(position.y);
  const int facing = FacingOf(*center);
  for (const auto& box : BodyBox->ReceiveDamageBoxes) {
    _receiveDamageBoxes.push_back(box.GetLayout().PlaceAt(x, y, facing));
  }
  return _receiveDamageBoxes;
}

// The verdict comes later through the callback, hence the constant false. A second call before
// then replaces the first attack, whose callback is dropped without being called.
bool HeroComponent::IsHitEventHits(HeroAttackCheckPointObject* checkData, SceneObject* /*target*/,
                                   AttackCallback callback) {
  _attackCheckData = checkData;
  _attackCallback = std::move(callback);
  // Comes after the two assignments, because the attack box is built from _attackCheckData.
  BoxesManager::Instance().CheckAttackWhenBoxesCome(*this);
  return false;
}

void HeroComponent::AttackEnd() {
  _attackCheckData = nullptr;
  _attackCallback = nullptr;
}

void HeroComponent::AttackEventCallback(std::vector<int> ids,
                                        const std::vector<RectBox>& overlaps) {
  // Nothing was hit, so the attack stays pending and can still land later.
  if (ids.empty() || overlaps.empty()) return;
  std::vector<Vector3> points(overlaps.size());
  std::ranges::transform(overlaps, points.begin(), MiddleOf);

  // The attack ends first, so that its callback can start the next.
  const auto attack = std::exchange(_attackCheckData, nullptr);
  const auto callback = std::exchange(_attackCallback, nullptr);
  // Writes the hit into the attack's data before the callback runs, so that a handler reading
  // hitReact finds this hit. The last overlap gives the point; the callback receives all of them.
  if (attack) MarkHit(*attack, points.back());
  callback(std::move(ids), std::move(points));
}

void HeroComponent::MarkHit(HeroAttackCheckPointObject& attack, Vector3 point) {
  // An attacker that is not visible causes no blur, but its hit is still recorded below.
  if (attack.blur && isVisible) {
    PostEffectManager::Instance().StartBlur(point, attack.blurDist, attack.blurStrength,
                                            attack.blurFrame);
  }
  if (attack.hitReact) {
    // Written out, because sines differ between machines: -180 degrees about z.
    const Quaternion mirrored{0, 0, 0, -1};
    const bool facesRight = GetBoneNogPoint(BoneNogType::Center).GetLocalScale().x > 0;
    attack.hitReact->hitPointRot = facesRight ? Quaternion() : mirrored;
    attack.hitReact->hitPoint = point;
  }
  // The last hit of a series ends the warning: hits 1 and 2 of 3 leave it up, and 3 of 3 takes it
  // down. With the defaults, 1 of 1, the first hit does.
  if (attack.dmgCurrent == attack.dmgTotal) AttackWarningEnd();
}

// The state's hash is kept with the box, so that OnAnimatorStateChange can end the warning when
// that state is left.
void HeroComponent::AnimationAttackWarning(AnimationEvent& event) {
  _attackWarningData = {event.stateInfo.fullPathHash, Cast<BoxConfigObject>(event.objectParameter)};
}

void HeroComponent::AnimationHug(AnimationEvent& event) {
  _hugConfigData = Cast<HugBoxConfigObject>(event.objectParameter);
}

// A Beaten event ends the hug first, and if that leaves no hug data the script is not told. Only a
// Landed event passes the receiver's cid; the others pass -1.
void HeroComponent::HugCallback(HugEvent type, const HeroComponent* receiver) {
  if (type == HugEvent::Beaten) HugEnd();
  if (!_hugConfigData) return;
  HugOther(static_cast<int>(type), static_cast<int>(_hugConfigData->HugType),
           type == HugEvent::Landed && receiver ? receiver->cid : kNoReceiver);
}

bool HeroComponent::IsColliderHitDamageBoxes(Vector3 position, BoxCollider* collider) {
  if (!collider) return false;
  // The collider's centre counts as its bottom, and merely touching at the side is no hit.
  const std::int64_t x = ToHundredths(position.x);
  // Held in 64 bits so that the sums below cannot overflow before Saturate brings them back into
  // int range.
  const std::int64_t y = ToHundredths(position.y);
  const int half = ToHundredths(collider->size.x * kColliderHalfWidth);
  // At x = 3 a collider 1 wide with its centre at 0 starts near 300 - 51 = 249 and is 100 wide.
  const RectBox probe{Saturate(x - half + ToHundredths(collider->center.x)),
                      Saturate(y + ToHundredths(collider->center.y)),
                      ToHundredths(collider->size.x), ToHundredths(collider->size.y)};
  // Goes through the hurt boxes, so a fighter whose HurtBox flag is off is never hit.
  return std::ranges::any_of(GetReceiveDamageBoxesRect(),
                             [&](const RectBox& box) { return probe.Overlap(box) > 0; });
}

// Gives the rectangle in units, scaled by FloatCorrection. The x comes from the transform and the
// bottom from the collider's bounds. A missing transform or collider is logged and gives an empty
// rectangle.
Rect HeroComponent::GetBoundingRect(Transform* transform, Collider* collider, bool isSquat,
                                    float squatHeight) const {
  if (!transform || !collider) {
    Log::Error("HeroComponent : WHERE is Collider? ");
    return {};
  }
  const Bounds bounds = collider->GetBounds();
  const float half = std::max(bounds.GetSize().x * 0.5f, kLeastHalfWidth);
  const float height = isSquat ? squatHeight : std::max(bounds.GetSize().y, kLeastHeight);
  const bool facesRight = GetBoneNogPoint(BoneNogType::Center).GetWorldScale().x > 0;
  const float left = (transform->GetPosition().x - half) * FloatCorrection;
  // The margin widens the rectangle behind the fighter. At x = 3 with half 0.5 and FloatCorrection
  // 1, facing right gives 2.49 to 3.5 and facing left 2.51 to 3.52. A bottom below zero is lifted
  // to zero, without shortening the height.
  return {facesRight ? left - kBoundingMargin : left + kBoundingMargin,
          std::max(0.0f, bounds.GetMin().y) * FloatCorrection,
          (half + half) * FloatCorrection + kBoundingMargin, height * FloatCorrection};
}

// Gathers what a BodyTrack has to know about the fighter, so that the track needs no access to it.
// The layout is empty without a body box or a centre.
BodyState HeroComponent::GetBodyState() const {
  const Transform& center = GetBoneNogPoint(BoneNogType::Center);
  return {.layout = BodyBox && GetCenter() ? std::optional(BodyBox->GetLayout()) : std::nullopt,
          .facing = FacingOf(center),
          .localScaleX = center.GetLocalScale().x,
          .hasBodyFlag = GetBoxesFlag(eBoxesFlag::BodyBox),
          .isBound = _isBound,
          .isPVP = BasicTool::GetIsPVP()};
}

void HeroComponent::SetNextMovePos(Vector3 position, bool isBound, bool isForceMove) {
  // Set before GetBodyState, which copies it into the state that the track receives.
  _isBound = isBound;
  _bodyTrack.SetNextPos(position, isForceMove, GetBodyState());
}

// The second track goes by the bound flag of the first.
void HeroComponent::SetNextTransMovePos(Vector3 position, bool /*isBound*/, bool isForceMove) {
  _transTrack.SetNextPos(position, isForceMove, GetBodyState());
}

// An event without an object keeps the current body box. One with an object of another type
// removes it, and with it the receive-damage boxes.
void HeroComponent::AnimationBodyBox(AnimationEvent& event) {
  if (!event.objectParameter) return;
  BodyBox = Cast<BodyBoxConfigObject>(event.objectParameter);
  if (BodyBox) _bodyTrack.Resize(BodyBox->GetLayout());
}

// Does nothing outside PvP. The track is settled even if the BodyBox flag is off; the callback
// then gets the position with kNoContact in place of the force.
void HeroComponent::ReportMove(BodyTrack& track, const MeetingCallback& callback, int force) {
  if (!BasicTool::GetIsPVP()) return;
  const Vector3 position = track.Settle();
  callback(GetBoxesFlag(eBoxesFlag::BodyBox) ? force : BodyPush::kNoContact, position);
}
