/*
 * Provides the ground on which the collision tests play out: templates for fighters, crates and
 * bullets, and Lua helpers that place, move and fire them. The helpers' handlers print what
 * happens, and Expect() compares the printed lines with those a test names. Time passes through
 * step(), which moves the bullets and then lets the collision manager look at the boxes. The
 * managers are shared instances, so TearDown empties them after each test.
 */
#pragma once

#include "battle/collision/BoxesManager.h"
#include "render/effects/XEffectManager.h"
#include "support/LuaTest.h"

// Scripts with a collision manager and things to put into it. The fighters' handlers print.
//
//   fighter(x)             registered; its cid counts from 1; body and hurt box are one unit wide
//   move(hero, x[, bound]) its next position
//   attack(hero[, then])   with a box that reaches 1.5 to each side
//   crate(x, id)           a flexible hurt box
//   shoot(path, from, to, fields, targets[, onHit])   the points are {x, y}
class ArenaTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // Sizes are in hundredths of a unit, and widths count to each side: a width of 50 makes a box
    // one unit wide. Heights count once, so the two hurt boxes cover 0 to 0.5 and 0.5 to 2, the
    // full height of the body. The box 'ahead' runs from the bullet's centre to 1 in front of it.
    AddResources(
        {{"fighter.template", R"({"components": [{"class": "AliveData"}, {"class": "Alive"}],
            "children": [{"name": "model", "children": [{"name": "Head_Empty"}]}]})"},
         {"body.asset", R"({"class": "BodyBoxConfig", "BodyBoxWidth": 50, "BodyBoxHeight": 200,
            "ReceiveDamageBoxes": [{"BoxWidth": 50, "BoxHeight": 50},
                                   {"BoxOffsetY": 50, "BoxWidth": 50, "BoxHeight": 150}]})"},
         {"reach.asset", R"({"class": "BoxConfig", "Width": 150, "Height": 100})"},
         {"small.asset", R"({"class": "BoxConfig", "Width": 10, "Height": 20})"},
         {"ahead.asset", R"({"class": "BoxConfig", "OffsetX": 50, "Width": 50, "Height": 20})"},
         {"crate.template",
          R"({"components": [{"class": "FlexibleHurtBoxWrapper", "HurtBoxConfig": "small"}]})"},
         {"fx/fly.template", R"({"components": [{"class": "XEffect"},
            {"class": "BoxCollider", "size": [0.2, 0.2, 0.2]},
            {"class": "BulletHitBoxWrapper", "HitBoxConfig": "small", "WarningBoxConfig": "ahead"}]})"},
         {"fx/flash.template", R"({"components": [{"class": "XEffect"}]})"},
         {"fx/ball.template",
          R"({"components": [{"class": "Bullet", "flyEffectTemplate": "fx/fly"}]})"},
         {"fx/bomb.template", R"({"components": [{"class": "Bullet", "flyEffectTemplate": "fx/fly",
            "fireEffectTemplate": "fx/flash", "hitEffectTemplate": "fx/flash"}]})"},
         {"fx/prop.template", R"({"components": [{"class": "FlyProp", "flyEffectTemplate": "fx/fly",
            "offsetEffectTemplate": "fx/flash"}]})"}});
    // A fighter is first placed with the last argument of SetNextMovePos true, as jump() does, so
    // that a later move() starts from x. Its handlers print the cid captured at creation. attack()
    // stores the ids and points in globals before it calls andThen, which runs inside the hit
    // callback and can change the scene there. shoot() returns the bullet only if the callback has
    // run by then, and nil otherwise; this is why the bullets are preloaded. A step is an eighth
    // of a second, which floats hold exactly.
    Run(R"(
      boxes, load, Object = BoxesManager.Instance, Velto.Resources.Load, Velto.Object
      function say(...) print(string.format(...)) end
      function place(path, x) return Object.Instantiate(load(path), Vector3(x, 0, 0), Quaternion.identity) end
      function carrying(path)
        local event = Velto.AnimationEvent()
        event.objectParameter = load(path)
        return event
      end
      local count = 0
      function fighter(x)
        count = count + 1
        local hero, cid = place('fighter', x):GetComponent(Alive), count
        hero.cid, hero.BodyBox, hero.name = cid, load('body'), 'hero' .. cid
        hero:generateBoneNogPoint()
        hero:SetNextMovePos(Vector3(x, 0, 0), false, true)
        hero.ReceiveAttackWarning = function(on) say('%d warned %s', cid, tostring(on)) end
        hero.HugOther = function(...) say('%d grabs %d %d %d', cid, ...) end
        boxes:Register(hero)
        return hero
      end
      function move(hero, x, bound) hero:SetNextMovePos(Vector3(x, 0, 0), bound or false, false) end
      function jump(hero, x) hero:SetNextMovePos(Vector3(x, 0, 0), false, true) end
      function attack(hero, andThen)
        local cid = hero.cid
        hero:IsHitEventHits(load('punch'), nil, function(ids, points)
          hitIds, hitPoints = ids, points
          say('%d hits %s', cid, table.concat(ids, ','))
          if andThen then andThen() end
        end)
      end
      function crate(x, id)
        local box = place('crate', x):GetComponent(FlexibleHurtBox)
        box:SetActiveIdInLua(id)
        return box
      end
      function shoot(path, from, to, fields, targets, onHit)
        local flight, got = BulletProperty()
        for name, value in pairs(fields) do flight[name] = value end
        onHit = onHit or function(_, target) say('struck %s', target and target.name or 'nothing'); return true end
        XEffectManager.GenerateBulletAsync('fx/' .. path, Vector3(from[1], from[2], 0), Vector3(to[1], to[2], 0),
                                           flight, onHit, targets, function(bullet) got = bullet end)
        return got
      end
      function step(steps)
        for _ = 1, steps or 1 do XEffectManager.FixedUpdate(0.125); boxes:UpdateByAnimator() end
      end
      XEffectManager.Instance.objectContainer = Velto.SceneObject('Effects').transform
      XEffectManager.Instance:PreloadBulletPrefabs({'fx/ball', 'fx/bomb', 'fx/prop'}, function(ok) loaded = ok end))");
    // attack() loads 'punch' when it is called, so the asset can be added after the script has
    // run.
    AddResources(
        {{"punch.asset",
          R"({"class": "HeroAttackCheckPoint", "AttackBoxWidth": 150, "AttackBoxHeight": 120})"}});
    // The callback stores its result in 'loaded', so a preload that fails doesn't end the wait.
    FramesUntil("loaded");
  }

  // Bullets, cached effects, registered boxes and the trial mode belong to the shared managers and
  // could otherwise reach the next test. They go before the base class takes down what they refer
  // to.
  void TearDown() override {
    XEffectManager::DestroyAllBullet();
    XEffectManager::Instance().ClearCache();
    BoxesManager::Instance().ClearAll();
    BoxesManager::Instance().SetBattleTrialMode(false);
    LuaTest::TearDown();
  }

  // Runs the code, which must print these lines.
  void Expect(std::string_view code, const std::vector<std::string>& lines,
              Where where = Where::current()) {
    // The caller's position is passed on, so that a failure in the script points at the test and
    // not at this helper.
    Run(code, where);
    // The comparison is exact and in order, so an extra line fails as well as a missing one.
    EXPECT_EQ(TakePrints(), lines) << "at line " << where.line();
  }
};
