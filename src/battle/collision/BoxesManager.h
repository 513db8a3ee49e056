#pragma once

#include <optional>
#include <vector>

#include "battle/collision/BodyPush.h"
#include "battle/collision/ExtraRectBox.h"
#include "velto/core/Handle.h"

class BulletComponent;
class FlexibleHurtBox;
class HeroComponent;

// Knows everything that collides in a battle, and runs the collision pass when the scripts say so.
// Its verdicts depend only on the boxes and on the order of registration.
class BoxesManager : public velto::Shared {
 public:
  static void Describe(velto::Class<BoxesManager>& c);
  static BoxesManager& Instance();

  void Register(velto::Handle<HeroComponent> hero);
  void UnRegister(velto::Handle<HeroComponent> hero);
  void RegisterBullet(BulletComponent& bullet);
  void UnRegisterBullet(BulletComponent& bullet);
  void RegisterFlexibleHurtBox(FlexibleHurtBox& box);
  void UnRegisterFlexibleHurtBox(FlexibleHurtBox& box);
  void RegisterExtraBox(ExtraRectBox& box);
  void UnRegisterExtraBox(ExtraRectBox& box);
  // Forgets everything but trial mode.
  void ClearAll();

  void SetBattleTrialMode(bool isTrial);

  void Update();
  void UpdateByAnimator();
  void UpdateOnlyTransPosition();
  // Tests one fighter's attack at once, and reports what it hits.
  void CheckAttackWhenBoxesCome(HeroComponent& hero);
};
