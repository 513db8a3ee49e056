/*
 * Fires pooled projectiles and checks their aim, ids, hit callbacks and return to the queue. Most
 * tests call the manager's fixed step themselves instead of running frames, so they know exactly
 * when hits are reported and stopped projectiles go back. Callbacks may destroy or fire
 * projectiles in the middle of a step, and the expected prints pin down which of them that step
 * still reaches.
 */
#include "render/effects/EffectTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `fire` gives a piercing projectile inside a big target, which reports a hit in every step.
class ProjectilePoolTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    AddResources({{"fx/ball.template", R"({"components": [{"class": "Bullet"}]})"}});
    // fire sets bulletType on the flight it is given, and a caller can read the computed time from
    // that same object afterwards. The default destination (3, 4, 0) is 5 units from the start.
    // The result is there at once only because of the preload below.
    Run(R"(
      local target = Velto.SceneObject("Target")
      target:AddComponent(Velto.BoxCollider).size = Vector3(100, 100, 100)
      function fire(onHit, flight, destination)
        local got
        flight = flight or BulletProperty()
        flight.bulletType = 1
        Manager.GenerateBulletAsync("fx/ball", Vector3.zero, destination or Vector3(3, 4, 0), flight,
                                    onHit, {target.transform}, function(bullet) got = bullet end)
        return got
      end
      function say(text) return function() print(text) end end
      pool:PreloadBulletPrefabs({"fx/ball"}, function(ok) loaded = ok end))");
    FramesUntil("loaded");
  }
};

TEST_F(ProjectilePoolTest, AShotIsAimedAndTimedAndSharesItsIdsWithEffects) {
  Preload("'fx/plain'");
  // 5 units at speed 7 take 0.7142857 seconds. The tolerance of 1e-6 demands 0.714, so the time is
  // rounded to thousandths. The aim turns the object only left or right: toward (3, 4, 0) its
  // right axis has x 1, not 0.6. The second DestroyBullet with the same id does nothing, or the
  // two later shots would share one object.
  Run(R"(
    local timed, untimed = BulletProperty(), BulletProperty()
    timed.speed = 7
    local right, left = fire(nil, timed), fire(nil, untimed, Vector3(-1, 0, 0))
    expectNear({timed.time, untimed.time}, {0.714, 2}, 1e-6)
    expectNear({right.transform.right.x, left.transform.right.x}, {1, -1})
    local id = left.gid
    expectEqual({right.gid, spawn("fx/plain", 1).gid, Manager.GetBullet(id)}, {id - 1, id + 1, left})
    Manager.DestroyBullet(id); Manager.DestroyBullet(id)
    expectEqual({left.gid, left.transform.parent, Manager.GetBullet(id)}, {0, container})
    assert(fire() == left and fire() ~= left)
    expectNear(left.transform.right.x, 1))");
}

TEST_F(ProjectilePoolTest, AHitCallbackMayReturnEveryProjectileAndFireAgain) {
  // The second callback returns all three, including itself, so the third doesn't report. The four
  // shots fired during the step wait for the next one.
  Run(R"(
    fire(say "first")
    fire(function()
      print("second")
      Manager.DestroyAllBullet()
      for i = 1, 4 do fire(say("again " .. i)) end
    end)
    fire(say "never")
    Manager.FixedUpdate(0.033))");
  EXPECT_THAT(TakePrints(), ElementsAre("first", "second"));
  Run("Manager.FixedUpdate(0.033)");
  EXPECT_THAT(TakePrints(), ElementsAre("again 1", "again 2", "again 3", "again 4"));
}

TEST_F(ProjectilePoolTest, AStoppedOneReturnsAfterTheStepUnlessItFliesAgainByThen) {
  // A stopped projectile keeps its id until the step ends, and two stops queue it once. In the
  // second half DestroyAllBullet returns it early and it flies again, so the earlier stop must not
  // take it down in the next step.
  Run(R"(
    local bullet = fire()
    bullet:Stop(); bullet:Stop()
    assert(bullet.gid > 0)
    Manager.FixedUpdate(0.033)
    assert(bullet.gid == 0 and fire() == bullet and container.childCount == 0)
    bullet:Stop()
    Manager.DestroyAllBullet()
    assert(fire() == bullet)
    Manager.FixedUpdate(0.033)
    assert(bullet.gid > 0))");
}

TEST_F(ProjectilePoolTest, WhatTheSceneDestroyedIsDroppedAndABadTemplateGivesNil) {
  // One projectile is destroyed in flight, one in the queue and one by its own hit callback. The
  // step must not call into the first, and the next shot has to pass over dead queue entries.
  Run(R"(
    local flying, queued = fire(say "never"), fire()
    local id = flying.gid
    fire(function(bullet) Velto.Object.DestroyImmediate(bullet.sceneObject) end)
    Manager.DestroyBullet(queued.gid)
    Velto.Object.Destroy(flying.sceneObject)
    Velto.Object.DestroyImmediate(queued.sceneObject)
    Manager.FixedUpdate(0.033)
    assert(not Manager.GetBullet(id) and fire(say "new"))
    Manager.FixedUpdate(0.033)
    refused = 0
    for _, path in ipairs{"fx/bare", "fx/none", "fx/none"} do
      Manager.GenerateBulletAsync(path, Vector3.zero, Vector3.one, BulletProperty(), nil, nil,
                                  function(bullet) assert(not bullet); refused = refused + 1 end)
    end)");
  FramesUntil("refused == 3");
  EXPECT_THAT(TakePrints(), ElementsAre("new"));
  // The two requests for fx/none share a load and so give one error. The order of the two messages
  // is left open, as they come from separate loads.
  EXPECT_THAT(TakeErrors(),
              testing::UnorderedElementsAre(HasSubstr("must have Bullet Component. fx/bare"),
                                            HasSubstr("Can't find fx/none")));
}

}  // namespace
