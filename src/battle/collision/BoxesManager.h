#pragma once

#include <memory>
#include <vector>

#include "battle/collision/ExtraRectBox.h"
#include "battle/collision/Roster.h"

class BulletComponent;
class FlexibleHurtBox;
class HeroComponent;

// Knows everything that collides in a battle, and runs the collision pass when the scripts say so.
// Its verdicts depend only on the boxes and on the order of registration.
//
// A pass first finds everything, then reports. Its handlers may change anything: what they remove
// gets no further report, and what they add waits for the next pass.
class BoxesManager : public velto::Shared {
 public:
  static void Describe(velto::Class<BoxesManager>& c);
  static BoxesManager& Instance();

  BoxesManager();
  ~BoxesManager() override;

  void Register(velto::Handle<HeroComponent> hero);
  void UnRegister(velto::Handle<HeroComponent> hero);
  void RegisterBullet(BulletComponent& bullet);
  void UnRegisterBullet(BulletComponent& bullet);
  // The same, for a projectile that need not be registered.
  void ForgetBullet(BulletComponent& bullet);
  void RegisterFlexibleHurtBox(FlexibleHurtBox& box);
  void UnRegisterFlexibleHurtBox(FlexibleHurtBox& box);
  void RegisterExtraBox(ExtraRectBox& box);
  void UnRegisterExtraBox(ExtraRectBox& box);
  // Forgets everything but trial mode.
  void ClearAll();

  void SetBattleTrialMode(bool isTrial) { _isBattleTrial = isTrial; }

  void Update();
  void UpdateByAnimator();
  void UpdateOnlyTransPosition();
  // Tests one fighter's attack at once, and reports what it hits.
  void CheckAttackWhenBoxesCome(HeroComponent& hero);

 private:
  // An attacker's hits that are yet to be reported. It keeps its place in the list when it is
  // empty, and the places decide the order of the reports.
  struct BloodyHero {
    velto::Handle<HeroComponent> _attackHero;
    std::vector<int> _bloodyHeroes;
    std::vector<RectBox> _boxes;
  };
  struct Workspace;
  class Scope;

  BloodyHero* FindHitRecord(const HeroComponent* attacker);
  void DropHitRecord(const HeroComponent* attacker);
  void RunPass(Workspace& work);
  void GatherFighters(Workspace& work);
  void GatherHurtBoxes(Workspace& work);
  void GatherProjectiles(Workspace& work);
  void RecordHits(const Workspace& work);
  void ReportMoves(const Workspace& work, void (HeroComponent::*report)(int));
  void ReportWarnings(Workspace& work);
  void ReportAttacks(Workspace& work);
  void ReportGrabs(const Workspace& work);
  void ReportProjectiles(Workspace& work);
  void ListTouched(Workspace& work, int projectile) const;

  Roster<HeroComponent> _heroes;
  Roster<BulletComponent> _bullets;
  Roster<FlexibleHurtBox> _flexibleHurtBoxes;
  std::vector<velto::Ref<ExtraRectBox>> _extraBoxes;  // all of them walls
  std::vector<BloodyHero> _bloodyHeroes;
  std::vector<velto::Handle<HeroComponent>> _lastReceiveWarningHeroes;
  bool _isBattleTrial = false;

  std::vector<std::unique_ptr<Workspace>> workspaces_;  // one for each depth of nesting
  std::size_t depth_ = 0;
  bool nestedTooDeep_ = false;
};
