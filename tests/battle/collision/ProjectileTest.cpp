/*
 * Projectiles are fired from Lua at fighters, crates and each other, advanced in fixed steps, and
 * checked for position and for what their hit handlers print. The cases go through the kinds of
 * flight (straight, falling, homing, piercing, coin), then the reuse of finished projectiles and
 * handlers that end or start flights during a pass. A finished projectile has gid 0 and may be
 * handed out again by the next shoot, so several cases compare objects to prove that the reused
 * one carries nothing over.
 */
#include "battle/collision/ArenaTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A step is an eighth of a second.
class ProjectileTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // quiet removes the warning handler, so that a case about hits need not list the alarms as
    // well.
    Run(R"(function expectAt(bullet, x, y) expectNear(bullet.transform.position, Vector3(x, y, 0)) end
           function quiet(hero) hero.ReceiveAttackWarning = nil; return hero end)");
  }
};

TEST_F(ProjectileTest, AStraightOneWarnsHitsAndIsReused) {
  // Four units in one second make 0.5 a step. The first step leaves the ball at its start, so
  // after three steps it is at -1.
  Run(R"(hero = fighter(-3)
         ball = shoot('ball', {0, 1}, {-4, 1}, {time = 1}, {hero.transform})
         step(); expectAt(ball, 0, 1))");
  Expect("step(2); expectAt(ball, -1, 1)", {});
  Expect("step()", {"1 warned true"});
  Expect("step(2)", {"struck hero1"});
  Expect("step(); assert(ball.gid == 0 and not ball.sceneObject.activeSelf)", {"1 warned false"});
  // 0.125 a step is rounded to 0.12, and the flight halts when its time is up.
  Expect(
      "assert(shoot('ball', {0, 1}, {0.5, 1}, {time = 0.5}) == ball); step(6); expectAt(ball, "
      "0.48, 1)",
      {"struck nothing"});
}

TEST_F(ProjectileTest, OnlyTrueAcceptsAHit) {
  // At 0.1 units a second the ball stays inside the fighter for all four offers. The answer 1
  // counts as true in Lua, yet it must not accept. A fifth offer would find the list empty and log
  // a second error.
  Expect(R"(hero = quiet(fighter(0))
            local answers = {function() return false end, function() return 1 end, function() error('oops') end,
                             function() return true end}
            ball = shoot('ball', {0, 1}, {1, 1}, {time = 10}, {hero.transform}, function()
              print('offered')
              return table.remove(answers, 1)()
            end)
            step(6); assert(ball.gid == 0))",
         {"offered", "offered", "offered", "offered"});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(ProjectileTest, OneReturnedInFlightNeitherHitsNorStartsEarly) {
  // The fighter is moved into the old ball's path for one step, so a hit check on the returned
  // ball would print something. The same object is then fired again and must still be at 0 after
  // its first step.
  Expect(R"(hero = fighter(3)
            ball = shoot('ball', {0, 1}, {4, 1}, {time = 1}, {hero.transform})
            step(2); XEffectManager.DestroyBullet(ball.gid)
            jump(hero, 0.5); step(); jump(hero, 9)
            assert(shoot('ball', {0, 1}, {4, 1}, {time = 1}) == ball)
            step(); expectAt(ball, 0, 1))",
         {});
}

TEST_F(ProjectileTest, FallingAndBallisticOnesEndAtTheirFloor) {
  // Launched at (0 + 2 * 8 / 2) / 2 = 4 upwards, and slowed by 1 a step.
  Expect(R"(ball = shoot('ball', {0, 1}, {4, 1}, {gravity = 800, minHeight = 0.9})
            expectNear(ball.property.gravity, 8)
            step(3); expectAt(ball, 0.5, 1.63); step(5))",
         {});
  Expect("step()", {"struck nothing"});
  // Without minHeight the same shot ends in its first step.
  Expect("shoot('ball', {0, 1}, {4, 1}, {gravity = 800}); step()", {"struck nothing"});
  // Here the first step already moves the ball, by 1 along x. The height changes by 0.25, 0,
  // -0.25, -0.5 and -0.75, so it passes below the floor of 0 only in the fifth step, after x has
  // gone beyond the aim at -4.
  Expect(
      R"(ball = shoot('ball', {0, 1}, {-4, 1}, {gravity = -200, minHeight = 0, fireVector3 = Vector3(8, 0.5, 0)})
            step(); expectAt(ball, -1, 1.25); step(4); expectAt(ball, -5, -0.25))",
      {"struck nothing"});
  // Neither a zero nor an infinite flight time may yield a broken position; the ball just stays
  // where it was fired.
  Run("for _, time in ipairs{0, math.huge} do ball = shoot('ball', {0, 1}, {4, 2}, {time = time}); "
      "step(2); expectAt(ball, 0, 1) end");
}

TEST_F(ProjectileTest, AHomingOneFliesStraightOnWhenItsTargetIsGone) {
  // The flight aims 1 above the target's position, at (6, 8), so one move of 8 * 0.125 = 1 gives
  // (0.6, 0.8). Once the target is gone the direction is kept, and the four moves that fit into
  // 0.5 seconds end at (2.4, 3.2).
  Expect(R"(local target = place('crate', 6).transform
            target.position = Vector3(6, 7, 0)
            ball = shoot('ball', {0, 0}, {-9, 0}, {follow = true, traceSpeed = 8, time = 0.5}, {target})
            step(2); expectAt(ball, 0.6, 0.8)
            Object.DestroyImmediate(target.sceneObject)
            step(4); expectAt(ball, 2.4, 3.2))",
         {"struck nothing"});
}

TEST_F(ProjectileTest, APierceHitsAtIntervalsAndRestsWhileItsHitEffectPlays) {
  // The interval of 0.375 seconds is three steps. Twenty steps far outlast the flight of one
  // second, so the bomb must rest at its end point. After Stop it keeps its gid while the flying
  // part is already switched off.
  Expect(R"(hero = fighter(0)
            bomb = shoot('bomb', {-0.4, 1}, {0.4, 1}, {bulletType = 1, time = 1, attackInterval = 0.375}, {hero.transform})
            step(20); expectAt(bomb, 0.4, 1); bomb:Stop()
            assert(bomb.gid > 0 and not bomb:GetFlyEffectTrans().sceneObject.activeSelf))",
         {"struck hero1", "struck hero1"});
  // The steps do not bring the bomb back; frames have to pass until its gid is cleared.
  FramesUntil("bomb.gid == 0");
  Run("assert(shoot('bomb', {0, 5}, {8, 5}, {bulletType = 1, time = 1}) == bomb); step(); "
      "expectAt(bomb, 1, 5)");
  // Frames that run after the reuse must neither end nor move the new flight.
  Frames(3);
  Run("assert(bomb.gid > 0); expectAt(bomb:GetFlyEffectTrans(), 1, 5)");
}

TEST_F(ProjectileTest, ACoinEndsAtItsTargetOrStopsWithoutOne) {
  // FixedUpdate is called directly to try two step lengths. The coin may end off its target by at
  // most 12 * dt, which is 0.396 for the short step and 1.5 for the long one.
  Expect(R"(hero = fighter(6)
            for _, dt in ipairs{0.033, 0.125} do
              local coin = shoot('ball', {0, 0}, {0, 0}, {bulletType = 2}, {hero.transform})
              for _ = 1, 100 do XEffectManager.FixedUpdate(dt) end
              assert(coin.gid == 0 and math.abs(coin.transform.position.x - 6) <= 12 * dt)
            end)",
         {"struck nothing", "struck nothing"});
  Expect(R"(local coin = shoot('ball', {0, 0}, {0, 0}, {bulletType = 2}, {hero.transform})
            step(2); Object.Destroy(hero.sceneObject); step(); assert(coin.gid == 0))",
         {});
}

TEST_F(ProjectileTest, PropsHitEachOtherAndAProjectileHitsAHurtBox) {
  // Both props get the full list, themselves included, and must not hit themselves. Both handlers
  // accept, so the end of one prop must not cost the other its report.
  Run(R"(fighter(-20)
         local function note(prop, target)
           say('%s met %s', prop == left and 'left' or 'right', target == left:GetFlyEffectTrans() and 'left' or 'right')
           return true
         end
         left, right = shoot('prop', {0, 1}, {8, 1}, {}, {}, note), shoot('prop', {2, 1}, {-6, 1}, {}, {}, note)
         left:RefreshFlyPropsInScene{left, right}; right:RefreshFlyPropsInScene{left, right})");
  Expect("step(4)", {"left met right", "right met left"});
  Expect(
      "box = crate(1, 7); box.name = 'crate'; shoot('ball', {0, 0}, {8, 0}, {}, {box.Trans}); "
      "step(3)",
      {"struck crate"});
  // The lookup relies on the effect getting the id that follows the prop's own.
  Run(R"(local prop = shoot('prop', {3, 4}, {8, 4}, {}); prop:PlayOffsetEffect(); prop:PlaySecondEffect()
         expectAt(XEffectManager.GetEffect(prop.gid + 1), 3, 4))");
}

TEST_F(ProjectileTest, NeitherFramesNorThePoolDecideWhereABoxIs) {
  AddResources(
      {{"fx/loose.template", R"({"components": [{"class": "XEffect", "onlyFollowPosition": true},
                   {"class": "BoxCollider", "size": [0.2, 0.2, 0.2]},
                   {"class": "BulletHitBoxWrapper", "HitBoxConfig": "small"}]})"},
       {"fx/wisp.template",
        R"({"components": [{"class": "Bullet", "flyEffectTemplate": "fx/loose"}]})"}});
  // The flag is set by the callback, so the shots below wait until the template has been loaded.
  Run("XEffectManager.Instance:PreloadBulletPrefabs({'fx/wisp'}, function() ready = true end)");
  FramesUntil("ready");
  Run("hero = fighter(2)");
  Expect("shoot('wisp', {0, 1}, {8, 1}, {time = 1}, {hero.transform}); step(4)", {"struck hero1"});
  Expect("shoot('wisp', {0, 1}, {8, 1}, {time = 1, bulletType = 1}, {hero.transform}); step(4)",
         {"struck hero1"});

  // The pool is moved far away and turned to show that a reused ball takes nothing from it. Single
  // precision near 5000 resolves only about 0.0005, so a position worked out through the pool
  // would miss the tolerance of 1e-7.
  Run(R"(local pool = XEffectManager.Instance.objectContainer
         pool.position, pool.eulerAngles = Vector3(5000, 0, 0), Vector3(0, 0, 90)
         local first = shoot('ball', {0.123, 1}, {-4, 1}, {})
         XEffectManager.DestroyBullet(first.gid)
         local again = shoot('ball', {0.123, 1}, {-4, 1}, {})
         assert(again == first)
         expectNear(again.transform.position, Vector3(0.123, 1, 0), 1e-7)
         expectNear(again.transform.right, Vector3(-1, 0, 0)))");
}

TEST_F(ProjectileTest, HandlersMayEndOtherFlightsOrFireAgainInMidPass) {
  // Both balls start inside the fighter and are offered in the same pass. The first has its own
  // handler and prints nothing, so a printed strike comes from the second or from balls that
  // meddle fires.
  Run(R"(hero = quiet(fighter(0))
         function volley(meddle)
           XEffectManager.DestroyAllBullet()
           first = shoot('ball', {0, 1}, {1, 1}, {}, {hero.transform}, function() meddle(); return true end)
           second = shoot('ball', {0, 1}, {1, 1}, {}, {hero.transform})
           step()
         end)");
  Expect("volley(function() end)", {"struck hero1"});
  Expect("volley(function() second:Stop() end)", {});
  Expect(
      "volley(function() Object.DestroyImmediate(first.sceneObject); "
      "Object.DestroyImmediate(second.sceneObject) end)",
      {});
  // Accepting the old hit must not end the new flight, which waits for the next pass.
  Expect(R"(volley(function()
              XEffectManager.DestroyAllBullet()
              for _ = 1, 2 do shoot('ball', {0, 1}, {1, 1}, {}, {hero.transform}) end
            end))",
         {});
  // The two balls fired inside the handler get their first check only now.
  Expect("step()", {"struck hero1", "struck hero1"});
  // Each that runs out leaves the list, and its neighbour still gets its check.
  Expect("for i = 1, 3 do shoot('ball', {9, i}, {10, i}, {time = 0.1}) end; step(2)",
         {"struck nothing", "struck nothing", "struck nothing"});
}

}  // namespace
