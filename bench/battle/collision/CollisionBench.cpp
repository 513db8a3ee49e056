// Passes in which everything has every box: with nothing touching, and with a row being pushed.
#include "Bench.h"
#include "battle/characters/AliveDataComponent.h"
#include "battle/collision/BoxesManager.h"
#include "battle/data/HeroAttackCheckPointObject.h"
#include "battle/fighter/HeroComponent.h"
#include "battle/projectile/BulletComponent.h"
#include "battle/projectile/BulletHitBox.h"
#include "render/effects/XEffectComponent.h"
#include "velto/Engine.h"
#include "velto/animation/AnimationEvent.h"

using namespace velto;

namespace {

constexpr int kProjectiles = 64;
constexpr int kHurtBoxes = 3;
// In scene units. PlainLoop multiplies it by 100 to match box sides such as 50, so its neighbours
// stand 500 apart and do not touch.
constexpr int kSpacing = 5;
constexpr int kAltitude = 10;

Ref<HugBoxConfigObject> MakeBox() {
  const Ref<HugBoxConfigObject> box = Make<HugBoxConfigObject>();
  box->Width = box->Height = 50;
  return box;
}

// Makes a registered fighter that has a body, hurt boxes, and attack, warning and grab boxes, so
// that a pass has no kind of box to skip.
HeroComponent& AddFighter(int index) {
  SceneObject& object = SceneObject::Create("fighter");
  auto& anchors = object.AddComponent<AliveData>().nogPoint;
  anchors = Make<HeroComponentBase::BoneNogPoint>();
  anchors->center = &object.GetTransform();
  auto& hero = object.AddComponent<HeroComponent>();
  hero.BodyBox = Make<BodyBoxConfigObject>();
  hero.BodyBox->BodyBoxWidth = hero.BodyBox->BodyBoxHeight = 50;
  hero.BodyBox->ReceiveDamageBoxes.assign(kHurtBoxes, {0, 0, 50, 50});
  hero.SetNextMovePos({static_cast<float>(index * kSpacing), 0, 0}, false, true);
  // One event serves both calls below; its parameter carries the box that they read.
  const Ref<AnimationEvent> event = Make<AnimationEvent>();
  event->objectParameter = MakeBox();
  hero.AnimationAttackWarning(*event);
  hero.AnimationHug(*event);
  const auto attack = Make<HeroAttackCheckPointObject>();
  attack->AttackBoxWidth = attack->AttackBoxHeight = 50;
  hero.IsHitEventHits(attack.Get(), nullptr, nullptr);
  BoxesManager::Instance().Register(&hero);
  // Stops the benchmark if a box is missing, since a pass over fewer boxes would look faster than
  // it is.
  Require(hero.GetAttackBoxRect() && hero.GetAttackWarningBoxRect() && hero.GetHugBoxRect() &&
              hero.GetReceiveDamageBoxesRect().size() == kHurtBoxes,
          "a fighter lacks a box");
  return hero;
}

// Builds two templates, a flight effect that carries the hit and warning boxes and a projectile
// that refers to it, and then fires copies of the projectile.
void AddProjectiles() {
  const Ref<SceneObject> effect = SceneObject::CreateTemplate("flight");
  effect->AddComponent<XEffect>();
  auto& boxes = effect->AddComponent<BulletHitBox>();
  boxes.HitBoxConfig = boxes.WarningBoxConfig = MakeBox();
  const Ref<SceneObject> source = SceneObject::CreateTemplate("projectile");
  source->AddComponent<Bullet>().flyEffectTemplate = effect;
  for (int i = 0; i < kProjectiles; ++i) {
    // The starts run from x = 0 to 63 * 5 = 315, at a height of 10 that keeps them above the
    // fighters' row.
    const Vector3 start{static_cast<float>(i * kSpacing), float{kAltitude}, 0};
    Instantiate(*source, start, Quaternion())
        .GetComponent<Bullet>()
        ->Fire(start + kRight, *Make<BulletProperty>(), {}, nullptr);
  }
}

// The library may call this several times while it looks for an iteration count, so each call
// builds its own engine and scene and empties the shared manager at the end.
template <int kFighters>
void Pass(benchmark::State& state) {
  Engine engine({});
  for (int i = 0; i < kFighters; ++i) AddFighter(i);
  AddProjectiles();
  BoxesManager& boxes = BoxesManager::Instance();
  // Work that only the first pass does stays out of both the time and the allocation count.
  boxes.Update();
  {
    // The inner block ends the counter before ClearAll, so that only the passes are counted, and
    // they may not allocate.
    const bench::AllocationCounter allocations(state, 0);
    for (auto _ : state) boxes.Update();
  }
  boxes.ClearAll();
}

// The chain solver's worst case: all touch, and the first pushes the rest through all 30 passes.
template <int kFighters>
void PushRow(benchmark::State& state) {
  Engine engine({});
  std::vector<HeroComponent*> row;
  for (int i = 0; i < kFighters; ++i) row.push_back(&AddFighter(i));
  for (HeroComponent* hero : row) hero->AttackEnd();
  AddProjectiles();
  for (auto _ : state) {
    // Puts the row back one unit apart before each pass, because the last pass has moved it.
    // Without this later iterations would have less to push. The placing is part of the measured
    // time.
    for (int i = 0; i < kFighters; ++i)
      row[i]->SetNextMovePos({static_cast<float>(i), 0, 0}, false, true);
    // The first fighter moves 0.3 towards the second, which stands at 1; this is the push that the
    // pass has to resolve.
    row[0]->SetNextMovePos({0.3f, 0, 0}, false, false);
    BoxesManager::Instance().Update();
  }
  BoxesManager::Instance().ClearAll();
}

// The edges count as inside: a box that ends at 50 touches one that begins at 50.
struct PlainBox {
  int left, bottom, right, top;

  bool Touches(const PlainBox& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }
};

// Tests projectiles against each other once, as the pass does, and not once for each fighter.
void PlainLoop(benchmark::State& state) {
  // The number of fighters is fixed at 8, so this floor fits only the pass with 8.
  struct Fighter {
    PlainBox body, attack, warning, grab, hurt[kHurtBoxes];
  } fighters[8];
  struct Projectile {
    PlainBox hit, warning;
  } projectiles[kProjectiles];
  // Index 1 gives x = 500 and a box from 450 to 550, clear of index 0, which ends at 50.
  const auto place = [](std::ptrdiff_t index, int y) {
    const int x = static_cast<int>(index) * kSpacing * 100;
    return PlainBox{x - 50, y, x + 50, y + 50};
  };
  for (Fighter& fighter : fighters) {
    const PlainBox box = place(&fighter - fighters, 0);
    fighter = {box, box, box, box, {box, box, box}};
  }
  // At a height of 1,000 the projectiles are far above the fighters' boxes, which end at 50, so
  // the count of touches stays 0.
  for (Projectile& one : projectiles)
    one.hit = one.warning = place(&one - projectiles, kAltitude * 100);

  for (auto _ : state) {
    // Makes the compiler assume that the boxes may have changed, so it cannot work out the answer
    // once and reuse it.
    benchmark::DoNotOptimize(fighters);
    benchmark::DoNotOptimize(projectiles);
    int touches = 0;
    for (const Fighter& target : fighters) {
      for (const Fighter& other : fighters) {
        if (&other == &target) continue;
        // Body contact is the same from both sides, so comparing addresses tests each pair once:
        // 28 tests for 8 fighters. Grabs are tested in both directions, 56 times.
        touches +=
            (&other < &target && other.body.Touches(target.body)) + other.grab.Touches(target.grab);
        for (const PlainBox& hurt : target.hurt)
          touches +=
              other.warning.Touches(hurt) + other.attack.Touches(hurt) + other.grab.Touches(hurt);
      }
      // 8 fighters, 64 projectiles, 3 hurt boxes and 2 boxes per projectile make 3,072 tests.
      for (const Projectile& one : projectiles) {
        for (const PlainBox& hurt : target.hurt)
          touches += one.hit.Touches(hurt) + one.warning.Touches(hurt);
      }
    }
    // Each projectile is tested against the 63 others, so a pair is met from both sides: 4,032
    // tests.
    for (const Projectile& one : projectiles) {
      for (const Projectile& other : projectiles)
        touches += &other != &one && one.hit.Touches(other.hit);
    }
    // Uses the sum, so the loops cannot be removed as dead code.
    benchmark::DoNotOptimize(touches);
  }
}

const bench::Comparison kEight("collision/a pass of 8 fighters and 64 projectiles", Pass<8>,
                               PlainLoop, 5.0);
// The larger passes have no time target, but the allocation limit inside Pass can still make them
// miss.
const bench::Figure kSixteen("collision/a pass of 16 fighters and 64 projectiles", Pass<16>);
const bench::Figure kThirtyTwo("collision/a pass of 32 fighters and 64 projectiles", Pass<32>);
const bench::Figure kSixtyFour("collision/a pass of 64 fighters and 64 projectiles", Pass<64>);
// These have neither a time target nor an allocation limit, so their rows only inform.
const bench::Figure kRowOfEight("collision/the same with 8 pushed in a row", PushRow<8>);
const bench::Figure kRowOfSixtyFour("collision/the same with 64 pushed in a row", PushRow<64>);

}  // namespace
