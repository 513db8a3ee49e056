// A pass in which everything has every box, and nothing touches.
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
constexpr int kSpacing = 5;
constexpr int kAltitude = 10;

Ref<HugBoxConfigObject> MakeBox() {
  const Ref<HugBoxConfigObject> box = Make<HugBoxConfigObject>();
  box->Width = box->Height = 50;
  return box;
}

void AddFighter(int index) {
  SceneObject& object = SceneObject::Create("fighter");
  auto& anchors = object.AddComponent<AliveData>().nogPoint;
  anchors = Make<HeroComponentBase::BoneNogPoint>();
  anchors->center = &object.GetTransform();
  auto& hero = object.AddComponent<HeroComponent>();
  hero.BodyBox = Make<BodyBoxConfigObject>();
  hero.BodyBox->BodyBoxWidth = hero.BodyBox->BodyBoxHeight = 50;
  hero.BodyBox->ReceiveDamageBoxes.assign(kHurtBoxes, {0, 0, 50, 50});
  hero.SetNextMovePos({static_cast<float>(index * kSpacing), 0, 0}, false, true);
  const Ref<AnimationEvent> event = Make<AnimationEvent>();
  event->objectParameter = MakeBox();
  hero.AnimationAttackWarning(*event);
  hero.AnimationHug(*event);
  hero.IsHitEventHits(Make<HeroAttackCheckPointObject>().Get(), nullptr, nullptr);
  BoxesManager::Instance().Register(&hero);
}

void AddProjectiles() {
  const Ref<SceneObject> effect = SceneObject::CreateTemplate("flight");
  effect->AddComponent<XEffect>();
  auto& boxes = effect->AddComponent<BulletHitBox>();
  boxes.HitBoxConfig = boxes.WarningBoxConfig = MakeBox();
  const Ref<SceneObject> source = SceneObject::CreateTemplate("projectile");
  source->AddComponent<Bullet>().flyEffectTemplate = effect;
  for (int i = 0; i < kProjectiles; ++i) {
    const Vector3 start{static_cast<float>(i * kSpacing), float{kAltitude}, 0};
    Instantiate(*source, start, Quaternion())
        .GetComponent<Bullet>()
        ->Fire(start + kRight, *Make<BulletProperty>(), {}, nullptr);
  }
}

template <int kFighters>
void Pass(benchmark::State& state) {
  Engine engine({});
  for (int i = 0; i < kFighters; ++i) AddFighter(i);
  AddProjectiles();
  BoxesManager& boxes = BoxesManager::Instance();
  boxes.Update();
  {
    const bench::AllocationCounter allocations(state, 0);
    for (auto _ : state) boxes.Update();
  }
  boxes.ClearAll();
}

// Tests projectiles against each other once, as the pass does, and not once for each fighter.
void PlainLoop(benchmark::State& state) {
  constexpr int kFighters = 8;
  std::vector<RectBox> fighters, projectiles;
  for (int i = 0; i < kFighters; ++i) fighters.push_back({i * kSpacing * 100, 0, 100, 50});
  for (int i = 0; i < kProjectiles; ++i)
    projectiles.push_back({i * kSpacing * 100, kAltitude * 100, 100, 50});
  const auto test = [](const RectBox& a, const RectBox& b, int times) {
    for (int i = 0; i < times; ++i) {
      benchmark::ClobberMemory();
      if (a.Touches(b)) std::abort();
    }
  };
  benchmark::DoNotOptimize(fighters.data());
  benchmark::DoNotOptimize(projectiles.data());
  for (auto _ : state) {
    for (const RectBox& fighter : fighters) {
      for (const RectBox& other : fighters) {
        // Warning, attack and grab on each hurt box; grab on grab; each pair of bodies once.
        if (&other != &fighter) test(fighter, other, 3 * kHurtBoxes + 1 + (&fighter < &other));
      }
      for (const RectBox& projectile : projectiles) test(projectile, fighter, 2 * kHurtBoxes);
    }
    for (const RectBox& projectile : projectiles) {
      for (const RectBox& other : projectiles) {
        if (&other != &projectile) test(projectile, other, 1);
      }
    }
  }
}

const bench::Comparison kEight("collision/a pass of 8 fighters and 64 projectiles", Pass<8>,
                               PlainLoop, 5.0);
const bench::Figure kSixteen("collision/a pass of 16 fighters and 64 projectiles", Pass<16>);
const bench::Figure kThirtyTwo("collision/a pass of 32 fighters and 64 projectiles", Pass<32>);
const bench::Figure kSixtyFour("collision/a pass of 64 fighters and 64 projectiles", Pass<64>);

}  // namespace
