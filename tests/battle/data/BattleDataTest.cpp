/*
 * Tests the battle data as scripts and the engine see it: attack check points read from resources,
 * and the lengths, event times and effect lists that packing bakes for the states of an animator
 * controller. The baking tests run on a packed game built from kModels, so the asset files there
 * are their input and the baked component is their output. The other tests put resources straight
 * into a plain LuaTest and skip packing. Lua globals set by one Run stay readable by later Run and
 * Eval calls, which is how the C++ side gets hold of the objects.
 */
#include "battle/data/AnimatorSimulationComponent.h"
#include "support/LuaTest.h"
#include "support/TestGame.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/animation/AnimatorStateInfo.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;
using BattleDataTest = LuaTest;

// Counts the attack events that reach its scene object. The animator sends a clip event by its
// function name, so the string in Describe has to match the "functionName" used in kModels.
struct AttackCounter final : ScriptBehaviour {
  static void Describe(Class<AttackCounter>& c) {
    c.Base<ScriptBehaviour>().Message("OnAnimationAttack", &AttackCounter::Count);
  }
  void Count(AnimationEvent&) { ++count; }

  int count = 0;
};

// Names in the asset become enum numbers ("BaTC2Hit2" reads back as 26, "LeftHand" as 17), and
// fields the asset leaves out keep their defaults, such as 16 for flowHitReactAni.
TEST_F(BattleDataTest, AnAttackSharesItsHitReaction) {
  AddResources({{"jab.asset", R"({"class": "HeroAttackCheckPoint", "bone": "LeftHand",
                                  "hitReact": {"hitReactAni": "BaTC2Hit2"}})"}});
  // The freeze of 6 is written through one read of hitReact and seen through another, so both
  // reads give the same object. An unset rotation is all zero, not the identity, hence w == 0.
  Run(R"(
    local jab = Velto.Resources.Load('jab')
    jab.hitReact.freeze = 6
    local react = jab.hitReact
    expectEqual({react.freeze, react.hitReactAni, react.flowHitReactAni, jab.bone}, {6, 26, 16, 17})
    assert(react.cameraMod == nil and jab.rotation.w == 0)
    assert(HeroAttackCheckPoint().hitReact == nil and HitReactInfo().hitBossAniMonster == 7))");
}

// One model's data is a file of its own, and the other's is written in its template.
const FileSet kModels = {
    {"assets/punch.asset", R"({"class": "AnimationClip", "duration": 1, "events": [
       {"time": 0.2, "functionName": "OnAnimationAttack", "stringParameter": "one"},
       {"time": 0.5, "functionName": "OnAnimationAttack", "stringParameter": "two"}]})"},
    {"assets/moves.controller", R"({"class": "AnimatorController",
       "layers": [{"states": [{"name": "punch", "clip": "punch"}, {"name": "idle"}]}]})"},
    {"assets/times.asset", R"({"class": "AnimatorSimulationData", "controller": "moves",
       "clipEvents": [{"stateName": "stale", "nameHash": 1}]})"},
    {"assets/model.template", R"({"components": [{"class": "Animator", "controller": "moves"},
       {"class": "AnimatorSimulation", "simulationData": "times"}]})"},
    {"assets/flash.asset", R"({"class": "XEffectConfig", "effectFiles": ["fx/flash"]})"},
    {"assets/finisher.asset", R"({"class": "AnimationClip", "duration": 1, "events": [
       {"functionName": "OnAnimationEffect", "objectParameter": "flash"},
       {"functionName": "OnAnimationAttack", "objectParameter": {"class": "HeroAttackCheckPoint",
         "attackSfx": {"class": "XEffectConfig", "effectFiles": ["fx/FireBullet"]}}}]})"},
    {"assets/jab.asset", R"({"class": "AnimationClip", "duration": 1, "events": [
       {"functionName": "OnAnimationEffectPve",
        "objectParameter": {"class": "XEffectConfig", "effectFiles": ["fx/dust"]}},
       {"functionName": "OnAnimationAttack", "objectParameter": {"class": "HeroAttackCheckPoint",
         "hitReact": {"hitEffects": [null, "flash",
           {"class": "XEffectConfig", "effectFiles": ["fx/spark"]}]}}}]})"},
    {"assets/caster.template", R"({"components": [{"class": "AnimatorSimulation",
       "simulationData": {"controller": {"class": "AnimatorController", "layers": [{"states": [
         {"name": "max_super_special_move2", "clip": "finisher"},
         {"name": "jab", "clip": "jab"}]}]}}}]})"}};

// Runs its scripts against the packed form of kModels, in which the stale entry of times.asset has
// been replaced by baked ones.
class BakedDataTest : public LuaTest {
 protected:
  // The base may call this only once construction is over, because game_ belongs to this class and
  // doesn't exist yet while the base constructor runs.
  void Configure(EngineOptions& options) override { options.package = game_.Pack().package; }

 private:
  TestGame game_{kModels};
};

// The state can be given by name or by hash. Without a string parameter the first matching event
// counts (0.2), and a string that no event carries gives 0. Hash 1 has no name left, which shows
// that the stale entry is gone.
TEST_F(BakedDataTest, BakedTimesAreThoseAtWhichEventsFire) {
  Run(R"(
    model = Velto.Object.Instantiate(Velto.Resources.Load('model'))
    baked, animator = model:GetComponent(AnimatorSimulation), model:GetComponent(Velto.Animator)
    local hash = Velto.Animator.StringToHash('punch')
    expectEqual({baked:GetClipLength('punch'), baked:GetClipLength(hash)}, {1, 1})
    expectEqual({baked:GetStateName(hash), baked:GetStateName(1)}, {'punch', ''})
    expectNear(baked:GetClipEventTime(hash, 'OnAnimationAttack'), 0.2)
    expectEqual(baked:GetClipEventTime('punch', 'OnAnimationAttack', 'three'), 0))");
  // The counter has to sit on the animator's own object before the first Update, or the event at
  // 0.2 would go uncounted.
  const auto& counter = Eval<SceneObject*>("model")->AddComponent<AttackCounter>();
  // Event "two" is at 0.5, so this moves to 0.499 and passes only the event at 0.2. The next 0.002
  // leads to 0.501 and passes the second.
  Run("animator:Update(baked:GetClipEventTime('punch', 'OnAnimationAttack', 'two') - 0.001)");
  EXPECT_EQ(counter.count, 1);
  Run("animator:Update(0.002)");
  EXPECT_EQ(counter.count, 2);
}

// "flash" turns up in the finisher and again among jab's hitEffects, but is listed once, under the
// type 2 of its first place. The null in hitEffects is skipped.
TEST_F(BakedDataTest, EachEffectIsListedOnceWithTheTypeOfItsFirstSighting) {
  Run("baked = "
      "Velto.Object.Instantiate(Velto.Resources.Load('caster')):GetComponent(AnimatorSimulation)");
  const auto* baked = Eval<AnimatorSimulationComponent*>("baked");
  // Type 0 lists the effects of both states in the order they were met. "fx/dust" is not among
  // them, as it hangs on an OnAnimationEffectPve event.
  EXPECT_THAT(baked->GetEffects(0), testing::ElementsAre("fx/flash", "fx/FireBullet", "fx/spark"));
  EXPECT_THAT(baked->GetEffects(2), testing::ElementsAre("fx/flash"));
  EXPECT_THAT(baked->GetEffects(3), testing::ElementsAre("fx/FireBullet"));
  // The flag follows from the clip's events: jab has an OnAnimationEffectPve event and the
  // finisher has none.
  EXPECT_TRUE(baked->GetClipInfo(HashOfName("jab"))->pveOverwrite);
  EXPECT_FALSE(baked->GetClipInfo(HashOfName("max_super_special_move2"))->pveOverwrite);
}

// The message must give the data file being baked first and then the clip it could not find, so
// that both ends of the broken reference are known.
TEST(BakingTest, AMissingClipFailsThePackingByName) {
  TestGame game(kModels);
  game.Write({{"assets/moves.controller", R"({"class": "AnimatorController",
                 "layers": [{"states": [{"name": "kick", "clip": "clips/kick"}]}]})"}});
  EXPECT_THAT([&] { game.Pack(); },
              testing::ThrowsMessage<Error>(testing::ContainsRegex("times.asset.*clips/kick")));
}

// Both entries have hash 5. The first one's length of 2 must survive, and the error names the
// state that was turned away.
TEST_F(BattleDataTest, AStateBakedTwiceIsLoggedAndTheFirstHolds) {
  AddResources({{"model.template", R"({"components": [{"class": "AnimatorSimulation",
    "simulationData": {"class": "AnimatorSimulationData", "clipEvents": [
      {"stateName": "a", "nameHash": 5, "length": 2}, {"stateName": "b", "nameHash": 5}]}}]})"}});
  Run(R"(local model = Velto.Object.Instantiate(Velto.Resources.Load('model'))
         expectEqual(model:GetComponent(AnimatorSimulation):GetClipLength(5), 2))");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Duplicated state b")));
}

}  // namespace
