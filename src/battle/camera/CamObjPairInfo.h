#pragma once

#include <optional>
#include <vector>

#include "velto/scene/SceneObject.h"

namespace velto {
class Animator;
}

// The two points that the battle camera keeps in the picture: the player, and the opponent, the
// monsters or a spot ahead of the player.
class CamObjPairInfo {
 public:
  // The monsters are shared by all pairs. A destroyed one drops out by itself.
  static void AddMonsterTransform(velto::Transform* monster);
  static void RemoveMonsterTransform(velto::Transform* monster);
  static void ResetMonstersTransformList() { monstersTransformList_.clear(); }

  // Setting null goes on tracking the fighter before.
  void SetPlayer(velto::SceneObject* player);
  void SetEnemy(velto::SceneObject* enemy);
  velto::SceneObject* GetPlayer() const { return player_.Get(); }
  void SetHaveBoss(bool haveBoss) { haveBoss_ = haveBoss; }
  void SetIsPVP(bool isPVP) { isPVP_ = isPVP; }
  void SetOffsetFocus(float offset) { offsetFocus_ = offset; }

  // With `shouldResetTwoPos`, the second point is `restTwoPosX` ahead of the player.
  void UpdateThis(bool shouldResetTwoPos, float restTwoPosX);

  velto::Vector3 ObjOnePositon() const { return objOnePos_; }
  velto::Vector3 ObjTowPositon() const { return objTowPos_; }
  // These two keep their values while the points all but coincide.
  velto::Vector3 MidPoint() const { return midPoint_; }
  velto::Vector3 ObjSpar() const { return objSpar_; }

  float OffsetHeight = 0;  // the points' height at rest
  // A fighter's height is followed within this band above the rest height.
  float FollowMinHeight = 0;
  float FollowMaxHeight = 0;

 private:
  velto::Vector3 LocatePlayer() const;
  velto::Vector3 LocateEnemy() const;
  velto::Vector3 LocateSecondPoint(bool shouldResetTwoPos, float restTwoPosX) const;
  float FindMiddleOfMonsters() const;
  std::optional<velto::Vector3> LocateBody(velto::Animator& animator) const;
  float KeepInBand(float height, bool isFighter) const;

  static inline std::vector<velto::Handle<velto::Transform>> monstersTransformList_;

  velto::Handle<velto::SceneObject> player_;
  velto::Handle<velto::Animator> playerAnimator_;
  velto::Handle<velto::Animator> enemyAnimator_;
  velto::Vector3 objOnePos_;
  velto::Vector3 objTowPos_;
  velto::Vector3 midPoint_;
  velto::Vector3 objSpar_;
  float bias_ = 0;  // of every blend between two points: a half once there is a player
  float offsetFocus_ = 0;
  bool haveBoss_ = false;
  bool isPVP_ = false;
};
