/*
 * Turns the boxes of registered fighters, projectiles and hurt boxes into callbacks. Each call
 * that pushes or tests opens a Scope, which copies the rosters into a workspace; the Gather
 * methods make plain boxes of the copies, CollisionPass finds the contacts, and the Report methods
 * check that a member is still there before they call its handler. Findings are indices into the
 * workspace's lists, so these must keep their order until the last report. Two things outlive a
 * pass: hits not yet reported, and the fighters last told of a warning.
 */
#include "battle/collision/BoxesManager.h"

#include <utility>

#include "battle/collision/BodyPush.h"
#include "battle/collision/CollisionPass.h"
#include "battle/collision/FlexibleHurtBox.h"
#include "battle/fighter/HeroComponent.h"
#include "battle/projectile/BulletComponent.h"
#include "scripting/core/GLog.h"

using namespace velto;

namespace {

// Sixteen calls may be open at once; the seventeenth is refused.
constexpr std::size_t kDeepestNesting = 16;

using HeroEntry = Roster<HeroComponent>::Entry;
using HeroList = std::vector<Handle<HeroComponent>>;

}  // namespace

// What one call works on. It is kept for the next, so that a pass allocates only to report.
struct BoxesManager::Workspace {
  // The rosters as the call found them. Findings name members by their index in these lists.
  std::vector<HeroEntry> heroes;
  std::vector<Roster<BulletComponent>::Entry> bullets;
  std::vector<Roster<FlexibleHurtBox>::Entry> hurtBoxes;

  BodyPush push;
  std::vector<BodyPush::Body> bodies;
  std::vector<RectBox> walls;
  std::vector<BodyPush::Report> moves;

  CollisionPass pass;
  // Fighters told of a warning earlier that this pass no longer warns.
  HeroList unwarned;
  // Copied out of the hit records, since handlers may add or drop records while the reports run.
  HeroList attackers;
  std::vector<Transform*> touched;
};

// Lends a call its workspace, which a handler that calls the manager again must not disturb.
class BoxesManager::Scope {
 public:
  explicit Scope(BoxesManager& manager) : manager_(manager) {
    // The refusal lasts until the outermost call ends, or handlers that each start two attacks
    // would go down every branch of the tree.
    if (manager.depth_ == kDeepestNesting) manager.nestedTooDeep_ = true;
    Require(!manager.nestedTooDeep_, "collision handlers are nested more than {0} deep",
            static_cast<int>(kDeepestNesting));
    // A workspace is made when its depth is first reached: at depth 2 with two workspaces, a third
    // is added and used as index 2. Growth moves only the pointers, so the workspaces of the outer
    // calls stay where they are.
    if (manager.depth_ == manager.workspaces_.size())
      manager.workspaces_.push_back(std::make_unique<Workspace>());
    work_ = manager.workspaces_[manager.depth_++].get();
    // Handlers may change the rosters during the call; the copies keep the indices steady.
    manager._heroes.CopyTo(work_->heroes);
    manager._bullets.CopyTo(work_->bullets);
    manager._flexibleHurtBoxes.CopyTo(work_->hurtBoxes);
    // Hits of destroyed attackers go before anything is recorded or reported.
    manager.DropHitRecord(nullptr);
  }
  ~Scope() {
    // When an inner call ends, the depth falls from 16 to 15 but the refusal stays; only a depth
    // of 0 lifts it.
    if (--manager_.depth_ == 0) manager_.nestedTooDeep_ = false;
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Workspace& GetWorkspace() const { return *work_; }

 private:
  BoxesManager& manager_;
  Workspace* work_ = nullptr;
};

void BoxesManager::Describe(Class<BoxesManager>& c) {
  c.Doc("Knows everything that collides in a battle, and runs the collision pass.")
      .StaticProperty("Instance", &BoxesManager::Instance)
      .Method("Register(hero)", &BoxesManager::Register)
      .Doc("Both peers must register their fighters in the same order.")
      .Method("UnRegister(hero)", &BoxesManager::UnRegister)
      .Method("RegisterBullet(bullet)", &BoxesManager::RegisterBullet)
      .Method("UnRegisterBullet(bullet)", &BoxesManager::UnRegisterBullet)
      .Method("RegisterFlexibleHurtBox(box)", &BoxesManager::RegisterFlexibleHurtBox)
      .Method("UnRegisterFlexibleHurtBox(box)", &BoxesManager::UnRegisterFlexibleHurtBox)
      .Method("RegisterExtraBox(box)", &BoxesManager::RegisterExtraBox)
      .Method("UnRegisterExtraBox(box)", &BoxesManager::UnRegisterExtraBox)
      .Method("SetBattleTrialMode(isTrial)", &BoxesManager::SetBattleTrialMode)
      .Doc("In trial mode attacks also hit projectiles.")
      .Method("Update", &BoxesManager::Update)
      .Doc("Pushes bodies apart, then reports warnings, attacks, grabs and projectile hits.")
      .Method("UpdateByAnimator", &BoxesManager::UpdateByAnimator)
      .Doc("Update without the body push.")
      .Method("UpdateOnlyTransPosition", &BoxesManager::UpdateOnlyTransPosition)
      .Doc("Only the body push, on the fighters' second positions.")
      .Method("CheckAttackWhenBoxesCome(hero)", &BoxesManager::CheckAttackWhenBoxesCome);
}

// The Ref is on the heap and never deleted, so no static destructor ends the manager while
// components still unregister.
BoxesManager& BoxesManager::Instance() {
  static const Ref<BoxesManager>& _instance = *new Ref<BoxesManager>(Make<BoxesManager>());
  return *_instance;
}

// Both are defined here because destroying the workspaces needs the complete Workspace, which the
// header only declares.
BoxesManager::BoxesManager() = default;
BoxesManager::~BoxesManager() = default;

void BoxesManager::Register(Handle<HeroComponent> hero) {
  if (!hero) return GLog::LogError("REGISTER a null hero??");
  if (!_heroes.Add(*hero)) GLog::LogError("REGISTER a duplicate hero?? {0}", hero->GetName());
}

void BoxesManager::UnRegister(Handle<HeroComponent> hero) {
  // Destroyed fighters drop out by themselves, at the start of the next pass.
  if (!hero) return GLog::Log("UNREGISTER a null hero??");
  // There is no early return here: an attacker that was never registered can still own a hit
  // record, made by CheckAttackWhenBoxesCome.
  if (!_heroes.Remove(*hero)) GLog::Log("UNREGISTER a ghost hero?? {0}", hero->GetName());
  GLog::Log("Unregister bloodyHeroes {0}", static_cast<int>(_bloodyHeroes.size()));
  // Its waiting hits go unreported, and so does its place in the order of reports.
  DropHitRecord(hero.Get());
}

void BoxesManager::RegisterBullet(BulletComponent& bullet) {
  if (!_bullets.Add(bullet)) GLog::LogError("REGISTER a duplicate bullet??");
}

void BoxesManager::UnRegisterBullet(BulletComponent& bullet) {
  if (!_bullets.Remove(bullet)) GLog::Log("UNREGISTER a ghost bullet??");
}

void BoxesManager::ForgetBullet(BulletComponent& bullet) { _bullets.Remove(bullet); }

void BoxesManager::RegisterFlexibleHurtBox(FlexibleHurtBox& box) {
  if (!_flexibleHurtBoxes.Add(box)) GLog::Log("REGISTER a duplicate hurt box??");
}

void BoxesManager::UnRegisterFlexibleHurtBox(FlexibleHurtBox& box) {
  if (!_flexibleHurtBoxes.Remove(box)) GLog::Log("UNREGISTER a ghost hurt box??");
}

void BoxesManager::RegisterExtraBox(ExtraRectBox& box) { _extraBoxes.emplace_back(&box); }

// Erases the first entry of this box. A box that is not listed is ignored without a log.
void BoxesManager::UnRegisterExtraBox(ExtraRectBox& box) {
  const auto entry = std::find(_extraBoxes.begin(), _extraBoxes.end(), &box);
  if (entry != _extraBoxes.end()) _extraBoxes.erase(entry);
}

// The workspaces of open calls are left alone, so a handler may call this in the middle of a pass;
// the reports still to come then find nobody to call.
void BoxesManager::ClearAll() {
  _heroes.Clear();
  _bullets.Clear();
  _flexibleHurtBoxes.Clear();
  _extraBoxes.clear();
  _bloodyHeroes.clear();
  _lastReceiveWarningHeroes.clear();
  Log::Info("CLEAR : BoxesManager ClearAll!");
}

// The push and its reports come first and the boxes are gathered only in RunPass, so the pass sees
// whatever the move handlers changed.
void BoxesManager::Update() {
  const Scope scope(*this);
  Workspace& work = scope.GetWorkspace();
  work.bodies.clear();
  // One body for each fighter, in the same order, because ReportMoves uses move.body as an index
  // into heroes.
  for (const HeroEntry& hero : work.heroes) work.bodies.push_back(hero.member->GetBody());
  work.walls.clear();
  for (const Ref<ExtraRectBox>& wall : _extraBoxes) {
    // A wall without an owner counts for as long as it is registered.
    if (!wall->owner || !wall->owner->IsDoomed()) work.walls.push_back(*wall);
  }
  work.moves.clear();
  work.push.Solve(work.bodies, work.walls, work.moves);
  ReportMoves(work, &HeroComponent::ForceBodyMoveCallback);
  // Members that the move handlers removed leave the copies now: after ReportMoves, which needs
  // the old indices, and before the pass hands out new ones.
  _heroes.DropAbsent(work.heroes);
  _bullets.DropAbsent(work.bullets);
  _flexibleHurtBoxes.DropAbsent(work.hurtBoxes);
  RunPass(work);
}

// No walls are given to the push here, and no boxes are tested afterwards.
void BoxesManager::UpdateOnlyTransPosition() {
  const Scope scope(*this);
  Workspace& work = scope.GetWorkspace();
  work.bodies.clear();
  for (const HeroEntry& hero : work.heroes) work.bodies.push_back(hero.member->GetTransBody());
  work.moves.clear();
  BodyPush::SolvePairOnly(work.bodies, work.moves);
  ReportMoves(work, &HeroComponent::ForceTransMoveCallback);
}

void BoxesManager::UpdateByAnimator() {
  const Scope scope(*this);
  // The copies were made a moment ago and no handler has run since, so there is nothing to drop.
  RunPass(scope.GetWorkspace());
}

// All contacts are found and the hits stored before the first handler runs, so a handler cannot
// alter what this pass found, only who is still there to hear of it.
void BoxesManager::RunPass(Workspace& work) {
  GatherFighters(work);
  GatherHurtBoxes(work);
  GatherProjectiles(work);
  work.pass.Run(_isBattleTrial);
  RecordHits(work);
  ReportWarnings(work);
  ReportAttacks(work);
  ReportGrabs(work);
  ReportProjectiles(work);
}

void BoxesManager::CheckAttackWhenBoxesCome(HeroComponent& hero) {
  const Scope scope(*this);
  Workspace& work = scope.GetWorkspace();
  // Hits that still wait for their report were those of the attack that this one replaces.
  if (BloodyHero* record = FindHitRecord(&hero)) *record = {&hero, {}, {}};
  // The attacker need not be registered.
  std::erase_if(work.heroes, [&](const HeroEntry& entry) { return entry.member == &hero; });
  // It goes last, so that its index is the size less one, and it is listed once even if it was
  // registered.
  work.heroes.push_back({&hero});
  GatherFighters(work);
  // Projectiles are not gathered, since RunAttack does not look at them.
  GatherHurtBoxes(work);
  work.pass.RunAttack(static_cast<int>(work.heroes.size()) - 1);
  RecordHits(work);
  // When called from a handler, this also reports the hits of other attackers that an outer pass
  // has recorded but not yet reported.
  ReportAttacks(work);
}

// The pointer holds only until a record is added or dropped, so it must not be kept across a
// handler.
BoxesManager::BloodyHero* BoxesManager::FindHitRecord(const HeroComponent* attacker) {
  for (BloodyHero& record : _bloodyHeroes) {
    if (record._attackHero == attacker) return &record;
  }
  return nullptr;
}

// Null stands for every destroyed attacker.
void BoxesManager::DropHitRecord(const HeroComponent* attacker) {
  std::erase_if(_bloodyHeroes,
                [&](const BloodyHero& record) { return record._attackHero == attacker; });
}

// The pass gets the hurt boxes as a span, not as a copy, so it must finish before a handler can
// change them.
void BoxesManager::GatherFighters(Workspace& work) {
  work.pass.fighters.clear();
  for (const HeroEntry& entry : work.heroes) {
    HeroComponent& hero = *entry.member;
    work.pass.fighters.push_back({hero.cid, hero.GetAttackBoxRect().value_or(RectBox()),
                                  hero.GetAttackWarningBoxRect().value_or(RectBox()),
                                  hero.GetHugBoxRect().value_or(HugRectBox()),
                                  hero.GetReceiveDamageBoxesRect()});
  }
}

void BoxesManager::GatherHurtBoxes(Workspace& work) {
  work.pass.hurtBoxes.clear();
  for (const auto& entry : work.hurtBoxes) {
    const FlexibleHurtBox& box = *entry.member;
    // A hurt box without a config is added as an empty box, not skipped, or the later indices
    // would no longer match work.hurtBoxes.
    work.pass.hurtBoxes.push_back(
        {box.GetActiveId(), box.GetFlexibleHurtBox().value_or(RectBox())});
  }
}

void BoxesManager::GatherProjectiles(Workspace& work) {
  // The list gets its full size even without fighters, for it sizes the touches, which
  // ReportProjectiles reads for each projectile.
  work.pass.projectiles.assign(work.bullets.size(), {});
  if (work.heroes.empty()) return;  // projectiles are only ever tested on a fighter's turn
  for (std::size_t i = 0; i < work.bullets.size(); ++i) {
    const BulletComponent& bullet = *work.bullets[i].member;
    work.pass.projectiles[i] = {bullet.gid, bullet.GetBulletHitBox(),
                                bullet.GetBulletWarningBox().value_or(RectBox())};
  }
}

void BoxesManager::RecordHits(const Workspace& work) {
  int previous = -1;
  BloodyHero* record = nullptr;
  for (const CollisionPass::Hit& hit : work.pass.hits) {
    // The hits of one attacker stand together, as the pass finishes one attacker before the next.
    // Hits by attackers 0, 0 and 2 thus open a record at the first and at the third; -1 makes the
    // very first hit open one.
    if (std::exchange(previous, hit.attacker) != hit.attacker) {
      const Handle<HeroComponent>& attacker = work.heroes[hit.attacker].member;
      // A record that exists is refilled in place, which keeps the attacker's position in the
      // order of reports.
      record = FindHitRecord(attacker.Get());
      if (!record) record = &_bloodyHeroes.emplace_back();
      // Hits of an outer pass that still wait would be counted twice.
      *record = {attacker, {}, {}};
    }
    record->_bloodyHeroes.push_back(hit.receiverId);
    record->_boxes.push_back(hit.overlap);
  }
}

void BoxesManager::ReportMoves(const Workspace& work, void (HeroComponent::*report)(int)) {
  for (const BodyPush::Report& move : work.moves) {
    // The lookup comes just before each report, since an earlier handler may have removed this
    // fighter.
    if (HeroComponent* hero = _heroes.GetIfPresent(work.heroes[move.body]))
      (hero->*report)(move.force);
  }
}

void BoxesManager::ReportWarnings(Workspace& work) {
  std::vector<int>& warned = work.pass.warned;
  // Reports go by id, and by index among equal ids, not by the order of finding. Indices 0 and 1
  // with ids 7 and 3 are told in the order 1, 0.
  std::sort(warned.begin(), warned.end(), [&](int a, int b) {
    return std::pair(work.pass.fighters[a].id, a) < std::pair(work.pass.fighters[b].id, b);
  });
  // The list changes with each report, so that true and false alternate even in nested passes.
  HeroList& alarmed = _lastReceiveWarningHeroes;
  work.unwarned = alarmed;
  for (int index : warned) std::erase(work.unwarned, work.heroes[index].member);

  for (int index : warned) {
    HeroComponent* hero = _heroes.GetIfPresent(work.heroes[index]);
    if (!hero) continue;
    // Erasing and adding again keeps the fighter in the list once. The list is brought up to date
    // before the handler runs, so a nested pass that warns the same fighter does not tell it true
    // a second time.
    const bool knows = std::erase(alarmed, hero) > 0;
    alarmed.emplace_back(hero);
    if (!knows) hero->AttackWarningEventCallback(true);
  }
  for (const Handle<HeroComponent>& hero : work.unwarned) {
    // If a nested pass has already told this fighter, nothing is erased and it is not told again.
    // Destroyed fighters leave the list without a call.
    const bool knows = std::erase(alarmed, hero) > 0;
    if (knows && Live(hero)) hero->AttackWarningEventCallback(false);
  }
}

// From the last record to the first.
void BoxesManager::ReportAttacks(Workspace& work) {
  work.attackers.clear();
  for (auto record = _bloodyHeroes.rbegin(); record != _bloodyHeroes.rend(); ++record) {
    if (!record->_boxes.empty()) work.attackers.push_back(record->_attackHero);
  }
  for (const Handle<HeroComponent>& attacker : work.attackers) {
    BloodyHero* record = attacker ? FindHitRecord(attacker.Get()) : nullptr;
    // A nested call may have reported these hits already, or dropped the record; the search by
    // attacker is repeated for that reason.
    if (!record || record->_boxes.empty()) continue;
    if (attacker->IsDoomed()) continue;
    // Taken out first, for the handler may start another attack.
    std::vector<int> ids = std::exchange(record->_bloodyHeroes, {});
    // overlaps[i] belongs to ids[i], as RecordHits fills both lists together.
    const std::vector<RectBox> overlaps = std::exchange(record->_boxes, {});
    Guarded([&] { attacker->AttackEventCallback(std::move(ids), overlaps); });
  }
}

void BoxesManager::ReportGrabs(const Workspace& work) {
  using Event = HeroComponent::HugEvent;
  const auto present = [&](int index) { return _heroes.GetIfPresent(work.heroes[index]); };
  for (int index : work.pass.mutualGrabbers) {
    if (HeroComponent* hero = present(index)) hero->HugCallback(Event::Mutual, nullptr);
  }
  for (int index : work.pass.beatenGrabbers) {
    if (HeroComponent* hero = present(index)) hero->HugCallback(Event::Beaten, nullptr);
  }
  for (const CollisionPass::Grab& grab : work.pass.grabs) {
    HeroComponent* grabber = present(grab.grabber);
    HeroComponent* grabbed = present(grab.grabbed);
    // A grab lands only if both fighters have outlasted the handlers before it.
    if (grabber && grabbed) grabber->HugCallback(Event::Landed, grabbed);
  }
}

void BoxesManager::ReportProjectiles(Workspace& work) {
  const auto checkRunOut = [&](std::size_t index) {
    BulletComponent* bullet = _bullets.GetIfPresent(work.bullets[index]);
    if (bullet) Guarded([&] { bullet->HitRunOut(); });
  };
  // Projectiles that touched nothing come first. The bound is the number of bullets, because
  // touches may be longer from an earlier pass.
  for (std::size_t index = 0; index < work.bullets.size(); ++index) {
    if (work.pass.touches[index].empty()) checkRunOut(index);
  }
  for (int index : work.pass.touchers) {
    BulletComponent* bullet = _bullets.GetIfPresent(work.bullets[index]);
    if (!bullet) continue;
    // Listed only now, so that targets removed by earlier handlers are left out. The list can
    // therefore be empty, and the projectile is asked all the same.
    ListTouched(work, index);
    bool hasHit = false;
    Guarded([&] { hasHit = bullet->CallHitDetection(work.touched); });
    // Touching without a hit counts like touching nothing.
    if (!hasHit) checkRunOut(index);
  }
}

void BoxesManager::ListTouched(Workspace& work, int projectile) const {
  work.touched.clear();
  for (const auto [kind, index] : work.pass.touches[projectile]) {
    if (kind == CollisionPass::Kind::Projectile) {
      // One that has just stopped still counts: two that meet each hear of the other.
      if (const BulletComponent* other = work.bullets[index].member.Get())
        work.touched.push_back(other->GetFlyEffectTrans());
      continue;
    }
    // The indices belong to two different rosters, and the cast gives both branches one type. A
    // target that is gone yields null and is skipped.
    const Component* target =
        kind == CollisionPass::Kind::Fighter
            ? static_cast<Component*>(_heroes.GetIfPresent(work.heroes[index]))
            : _flexibleHurtBoxes.GetIfPresent(work.hurtBoxes[index]);
    if (target) work.touched.push_back(&target->GetTransform());
  }
}
