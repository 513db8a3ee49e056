/*
 * Works out, in each UpdateThis, two points to frame and from them a midpoint and a separation.
 * The player is located first, because the enemy's fallback height and the choice of monsters
 * depend on objOnePos_; then both heights are put in the band and the derived values follow. The
 * monster list is static and so common to all instances, while fighters, flags and offsets belong
 * to one.
 */
#include "battle/camera/CamObjPairInfo.h"

#include <algorithm>
#include <cmath>

#include "battle/animation/SyncAnimatorSmoothComponent.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "velto/animation/Animator.h"

using namespace velto;

namespace {

constexpr float kLeastSeparation = 0.1f;

Animator* FindAnimator(const SceneObject& fighter) {
  const auto* pair = fighter.GetComponent<SyncAnimatorSmoothComponent>();
  Animator* avatar = pair ? pair->GetAvatarAnimator() : nullptr;
  return avatar ? avatar : fighter.GetComponent<Animator>();
}

Vector3 ReportMissingAnimator() {
  GLog::Log(
      "UltimateBattleCam '_animator' is NULL! We may be trying to update after the player has been "
      "destroyed.");
  return {};
}

float GetX(const Handle<Transform>& monster) { return monster->GetPosition().x; }

}  // namespace

// A transform added twice is stored twice, and RemoveMonsterTransform takes out just the first
// match.
void CamObjPairInfo::AddMonsterTransform(Transform* monster) {
  if (monster) monstersTransformList_.emplace_back(monster);
}

void CamObjPairInfo::RemoveMonsterTransform(Transform* monster) {
  const auto found =
      std::find(monstersTransformList_.begin(), monstersTransformList_.end(), monster);
  if (found != monstersTransformList_.end()) monstersTransformList_.erase(found);
}

// Null clears player_, and with it GetPlayer, but leaves playerAnimator_ and bias_.
void CamObjPairInfo::SetPlayer(SceneObject* player) {
  player_ = player;
  if (!player) return;
  playerAnimator_ = FindAnimator(*player);
  bias_ = 0.5f;
}

void CamObjPairInfo::SetEnemy(SceneObject* enemy) {
  if (enemy) enemyAnimator_ = FindAnimator(*enemy);
}

void CamObjPairInfo::UpdateThis(bool shouldResetTwoPos, float restTwoPosX) {
  // Handles of destroyed monsters equal an empty one. They must go before LocateSecondPoint, which
  // tests the list for being empty and then reads the positions.
  std::erase(monstersTransformList_, Handle<Transform>());
  objOnePos_ = LocatePlayer();
  objTowPos_ = LocateSecondPoint(shouldResetTwoPos, restTwoPosX);
  objOnePos_.y = KeepInBand(objOnePos_.y, static_cast<bool>(playerAnimator_));
  objTowPos_.y = KeepInBand(objTowPos_.y, static_cast<bool>(enemyAnimator_));
  if (Distance(objOnePos_, objTowPos_) <= kLeastSeparation) return;

  if (isPVP_) {
    midPoint_ = Lerp(objOnePos_, objTowPos_, bias_);
    // The higher point sets the height instead of the blend: (2, 1, 0) and (6, 3, 0) give (4, 3,
    // 0) with a bias of 0.5.
    midPoint_.y = std::max(objOnePos_.y, objTowPos_.y);
  } else {
    midPoint_ = objOnePos_;
    // The height comes from the player's transform, not from the banded objOnePos_, so here the
    // focus follows the player at any height.
    if (playerAnimator_)
      midPoint_.y = playerAnimator_->GetTransform().GetPosition().y + OffsetHeight;
    midPoint_.x += offsetFocus_;
  }
  objSpar_ = objOnePos_ - objTowPos_;
}

// A player without a head and two feet stays at the origin.
Vector3 CamObjPairInfo::LocatePlayer() const {
  if (!playerAnimator_) return ReportMissingAnimator();
  return LocateBody(*playerAnimator_).value_or(Vector3());
}

Vector3 CamObjPairInfo::LocateEnemy() const {
  if (!enemyAnimator_) return ReportMissingAnimator();
  const Vector3 position = enemyAnimator_->GetTransform().GetPosition();
  return LocateBody(*enemyAnimator_).value_or(Vector3(position.x, objOnePos_.y, position.z));
}

Vector3 CamObjPairInfo::LocateSecondPoint(bool shouldResetTwoPos, float restTwoPosX) const {
  // A boss takes precedence over the monsters; with neither, the spot ahead of the player is used
  // even without a reset.
  if (!shouldResetTwoPos) {
    if (haveBoss_) return LocateEnemy();
    if (!monstersTransformList_.empty()) return {FindMiddleOfMonsters(), OffsetHeight, 0};
  }
  if (!playerAnimator_) return {};
  if (shouldResetTwoPos && !playerAnimator_->GetSceneObject().IsActiveInHierarchy()) return {};
  return {playerAnimator_->GetTransform().GetPosition().x + restTwoPosX, OffsetHeight, 0};
}

// Halfway between the nearest and the farthest. Those behind the player count only when there is
// none ahead.
float CamObjPairInfo::FindMiddleOfMonsters() const {
  const float playerX = objOnePos_.x;
  const auto isAhead = [&](const Handle<Transform>& monster) { return GetX(monster) > playerX; };
  const auto& monsters = monstersTransformList_;
  const auto firstAhead = std::find_if(monsters.begin(), monsters.end(), isAhead);
  const bool anyAhead = firstAhead != monsters.end();

  // front() needs a monster in the list, which LocateSecondPoint has checked. With the player at 0
  // and monsters at -3, 2 and 8, the start is 2, -3 is skipped and the result is 5; with only -2
  // and -6 it is -4.
  float nearest = GetX(anyAhead ? *firstAhead : monsters.front());
  float farthest = nearest;
  for (const Handle<Transform>& monster : monsters) {
    if (anyAhead && !isAhead(monster)) continue;
    const float x = GetX(monster);
    if (std::abs(x - playerX) < std::abs(nearest - playerX)) {
      nearest = x;
    } else if (std::abs(x - playerX) >= std::abs(farthest - playerX)) {
      farthest = x;
    }
  }
  return (nearest + farthest) * 0.5f;
}

// Where the fighter stands; in PVP, at the height between its head and its feet.
std::optional<Vector3> CamObjPairInfo::LocateBody(Animator& animator) const {
  const Transform* head = animator.GetBoneTransform(HumanoidBone::Head);
  const Transform* leftFoot = animator.GetBoneTransform(HumanoidBone::LeftFoot);
  const Transform* rightFoot = animator.GetBoneTransform(HumanoidBone::RightFoot);
  if (!head || !leftFoot || !rightFoot) return std::nullopt;

  Vector3 position = animator.GetTransform().GetPosition();
  if (BasicTool::GetIsPVP()) {
    const float feet = Lerp(leftFoot->GetPosition().y, rightFoot->GetPosition().y, bias_);
    position.y = Lerp(head->GetPosition().y, feet, bias_);
  }
  return position;
}

float CamObjPairInfo::KeepInBand(float height, bool isFighter) const {
  // Below the band the height rests instead of being raised to the band's edge. With a rest height
  // of 1 and a band of 2 to 4, 2.5 gives 1, 3.5 stays and 6 gives 5.
  const bool isFollowed = isFighter && height > OffsetHeight + FollowMinHeight;
  return isFollowed ? std::min(height, OffsetHeight + FollowMaxHeight) : OffsetHeight;
}
