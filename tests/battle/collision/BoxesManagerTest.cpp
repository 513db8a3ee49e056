/*
 * Lua snippets put fighters, a wall, crates and projectiles into an arena, and each test compares
 * the reports their handlers print, in order. The cases cover bodies that push each other,
 * attacks, grabs and attack warnings, then faulty registrations and handlers that change the scene
 * while a pass is still delivering results. A pass comes from boxes:Update, boxes:UpdateByAnimator
 * or step, and attack also looks for hits at once, so where fighters stand when it is called
 * matters. Lua globals such as a and b carry state from one Run or Expect to the next within a
 * test.
 */
#include "battle/collision/ArenaTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class BoxesManagerTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // The three grab boxes are alike except for HugType, so the grab cases differ in kind and not
    // in reach.
    for (const std::string kind : {"Normal", "Super", "SuperIgnoreReaction"}) {
      AddResources({{kind + ".asset", R"({"class": "HugBoxConfig", "Width": 150, "Height": 40,
                                          "HugType": ")" +
                                          kind + "\"}"}});
    }
    AddResources(
        {{"wall.template",
          R"({"components": [{"class": "ObstructRectWrapper", "Width": 0.5, "Height": 3}]})"}});
    // The cid is read once, when watch is called, so these lines keep the old number if hero.cid
    // changes later.
    Run(R"(function watch(...)
             for _, hero in ipairs{...} do
               local cid = hero.cid
               hero.BodyMeeting = function(force, at) say('%d at %.3f force %d', cid, at.x, force) end
             end
           end)");
  }
};

TEST_F(BoxesManagerTest, TwoWhoWalkIntoEachOtherGiveWayUnlessBound) {
  // Bodies touch at a distance of 1. At 0.1 and 1 they overlap by 0.1, so each gives way by half
  // of that and 0.001 more, ending at 0.049 and 1.051.
  Expect("a, b = fighter(0), fighter(1.1); watch(a, b); move(a, 0.1); move(b, 1); boxes:Update()",
         {"1 at 0.049 force 100", "2 at 1.051 force 100"});
  // With true as its third argument, b holds its place at 1 and a takes the whole correction: 1 -
  // 1.001 = -0.001.
  Expect("jump(a, 0); jump(b, 1); move(a, 0.1); move(b, 1, true); boxes:Update()",
         {"1 at -0.001 force 100", "2 at 1.000 force 100"});
  // The same positions go in through SetNextTransMovePos, and the results must match those of the
  // first pass. pairs visits the two fighters in no fixed order, which is harmless because the
  // loop only prepares them.
  Expect(R"(move(b, 1)
            for hero, way in pairs{[a] = {0, 0.1}, [b] = {1.1, 1}} do
              hero:SetNextTransMovePos(Vector3(way[1], 0, 0), false, true)
              hero:SetNextTransMovePos(Vector3(way[2], 0, 0), false, false)
              hero.TransMeeting = function(force, at) say('%.3f %d', at.x, force) end
            end
            boxes:UpdateOnlyTransPosition())",
         {"0.049 100", "1.051 100"});
  // The handlers of a and b are still set, so silence here shows that a pass without new positions
  // repeats no report.
  Expect("fighter(9); boxes:UpdateOnlyTransPosition()", {});
}

TEST_F(BoxesManagerTest, ARowIsPushedUntilItsFrontIsInAWall) {
  Run(R"(wall, row = place('wall', 4.02), {fighter(0), fighter(1), fighter(2), fighter(3)}
         watch(row[1], row[4])
         function push()
           for i, hero in ipairs(row) do jump(hero, i - 1) end
           move(row[1], 0.05)
           boxes:Update()
         end)");
  Frames(2);
  // The front fighter can go no further than 3.02, where its half width of 0.5 reaches the wall's
  // edge at 4.02 - 0.5 = 3.52. The first fighter therefore gets 0.02 of the 0.05 it asked for.
  Expect("push()", {"1 at 0.020 force -1", "4 at 3.020 force -1"});
  // No frame runs between Destroy and push, so the wall must stop counting at once.
  Expect("Object.Destroy(wall); push()", {"1 at 0.050 force -1", "4 at 3.050 force -1"});
}

TEST_F(BoxesManagerTest, AnAttackHitsOnceAndTheLastAttackerHearsFirst) {
  // The first fighter only touches the box; the taller of the two overlaps gives the point.
  Expect("a, b, c = fighter(-2), fighter(0), fighter(1.5); box = crate(1, 77); attack(b)",
         {"2 hits 1,3,77"});
  // The first point lies on the edge of the struck body that faces the attacker: -2 + 0.5 = -1.5.
  Run("expectNear(hitPoints[1], Vector3(-1.5, 0.85, 0)); expectNear(hitPoints[3], Vector3(1, 0.1, "
      "0))");
  Expect("step()", {});
  // With their targets out of reach the three attacks stay pending, and the jumps below let them
  // land in one pass. The third attacker is heard first because it attacked last; the others
  // follow as 1, 2.
  Expect(
      "Object.Destroy(box.sceneObject); jump(a, -9); jump(c, 9); attack(a); attack(b); attack(c); "
      "step()",
      {});
  Expect("jump(a, -2); jump(c, 2); step(2)", {"3 hits 2", "1 hits 2", "2 hits 1,3"});
}

TEST_F(BoxesManagerTest, GrabsLandMeetOrAreBeaten) {
  // In a report, the first number is 2 for a grab that wins and 1 for grabs that meet, the second
  // is the kind (0 Normal, 1 Super, 2 SuperIgnoreReaction), and the last is the cid of the one
  // caught, or -1.
  Run(R"(a, b, c = fighter(0), fighter(1.2), fighter(-1.9)
         function grab(hero, kind) hero:AnimationHug(carrying(kind)) end)");
  Expect("grab(a, 'Normal'); step()", {"1 grabs 2 0 3"});  // the narrower overlap
  Expect("boxes:UnRegister(c); grab(b, 'Normal'); step()", {"1 grabs 1 0 -1", "2 grabs 1 0 -1"});
  Expect("grab(b, 'Super'); step()", {"2 grabs 2 1 1"});
  Expect("b:AnimationHugEnd(nil); step()", {});  // being beaten ended the first one's grab
  // Kinds 2 and 1 cancel out here, so neither beats the other as Super beat Normal above.
  Expect("grab(a, 'SuperIgnoreReaction'); grab(b, 'Super'); step()",
         {"1 grabs 1 2 -1", "2 grabs 1 1 -1"});
}

TEST_F(BoxesManagerTest, TwoWarningsGiveOneAlarmAndOneAllClear) {
  Run("a, b, c = fighter(-2), fighter(0), fighter(2)");
  Expect(
      "a:AnimationAttackWarning(carrying 'reach'); c:AnimationAttackWarning(carrying 'reach'); "
      "step(2)",
      {"2 warned true"});
  // The second fighter is still within the third one's warning, so there is no all-clear yet.
  Expect("a:AttackWarningEnd(); step()", {});
  Expect("c:AttackWarningEnd(); step(2)", {"2 warned false"});
  // With cid 9 the first fighter is told after cid 3, although its report still says 1.
  Expect("a.cid = 9; b:AnimationAttackWarning(carrying 'reach'); step()",
         {"3 warned true", "1 warned true"});
}

TEST_F(BoxesManagerTest, OnlyInTrialModeDoesAnAttackHitAProjectile) {
  // The handler returns nothing, which does not accept the hit, so the ball is still in flight
  // when trial mode is switched on.
  Run(R"(a = fighter(0); attack(a)
         ball = shoot('ball', {0, 0.5}, {9, 0.5}, {}, {a.transform}, function() print('offered') end))");
  Expect("step()", {"1 warned true", "offered"});
  Run("boxes:SetBattleTrialMode(true); boxes:UpdateByAnimator(); expectEqual(hitIds, {ball.gid})");
  EXPECT_THAT(TakePrints(), ElementsAre("1 warned false", HasSubstr("1 hits")));
}

TEST_F(BoxesManagerTest, RegistrationFaultsAreLoggedAndChangeNothing) {
  // The second fighter is registered twice and must still be hit once; the destroyed one at -1
  // must not appear among the hits.
  Expect(R"(a, b, gone = fighter(0), fighter(1), fighter(-1)
            Object.DestroyImmediate(gone.sceneObject)
            boxes:Register(b); boxes:Register(nil); boxes:Register(gone); boxes:UnRegister(gone)
            attack(a))",
         {"1 hits 2"});
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("UNREGISTER a null hero??")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("REGISTER a duplicate hero?? hero2"),
                                        HasSubstr("REGISTER a null hero??"),
                                        HasSubstr("REGISTER a null hero??")));
}

TEST_F(BoxesManagerTest, WhatAHandlerDoesToAnotherAttackerLeavesTheNextPassRight) {
  // Both attacks land in one pass, and the second fighter hears first.
  Run(R"(function trade(meddle)
           for _, old in ipairs{a, b} do boxes:UnRegister(old) end
           a, b = fighter(0), fighter(9)
           a.cid, b.cid = 1, 2
           attack(a); attack(b, meddle); jump(b, 1); step(2)
         end)");
  Expect("trade(function() boxes:UnRegister(a) end)", {"2 hits 1"});
  Expect("trade(function() Object.Destroy(a.sceneObject) end)", {"2 hits 1"});
  Expect(
      "trade(function() Object.DestroyImmediate(a.sceneObject); "
      "Object.DestroyImmediate(b.sceneObject) end)",
      {"2 hits 1"});
  Expect("trade(function() jump(a, -9); attack(a) end)",
         {"2 hits 1"});  // a new attack gets no old hits
  // The new attack carries no handler, so it reports once more and does not recurse; the first
  // fighter's hit must survive the nested pass.
  Expect("trade(function() attack(b) end)", {"2 hits 1", "2 hits 1", "1 hits 2"});
  Expect("trade(function() boxes:UpdateByAnimator() end)", {"2 hits 1", "1 hits 2"});
  Expect("trade(function() error('oops') end)", {"2 hits 1", "1 hits 2"});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(BoxesManagerTest, AFighterDestroyedByAnyHandlerGetsNoFurtherReport) {
  // The default warning and grab handlers are cleared so that only the event under test prints.
  // The second Update checks that the destroyed fighters stay silent afterwards too.
  Run(R"(function meet(handler)
           a, b = fighter(0), fighter(1)
           for _, hero in ipairs{a, b} do
             hero:AnimationAttackWarning(carrying 'reach'); hero:AnimationHug(carrying 'Normal')
             hero.ReceiveAttackWarning, hero.HugOther = nil, nil
           end
           b[handler] = function() print('too late') end
           a[handler] = function()
             print(handler)
             Object.DestroyImmediate(b.sceneObject); Object.DestroyImmediate(a.sceneObject)
           end
           boxes:Update(); boxes:Update()
         end)");
  for (const std::string handler : {"BodyMeeting", "ReceiveAttackWarning", "HugOther"})
    Expect("meet '" + handler + "'", {handler});
}

TEST_F(BoxesManagerTest, AlarmsAndAllClearsAlternateWhenAHandlerRunsAPassOfItsOwn) {
  // The third fighter must hear true once and then false once, although the first one's handler
  // moves it out of reach and runs a nested pass in between.
  Expect(R"(a, b, c = fighter(-1), fighter(0), fighter(1)
            a.ReceiveAttackWarning = function() jump(c, 9); boxes:UpdateByAnimator() end
            b:AnimationAttackWarning(carrying 'reach'); step(3))",
         {"3 warned true", "3 warned false"});
}

TEST_F(BoxesManagerTest, WhatAHandlerAddsWaitsForTheNextPass) {
  // The handler removes itself, so only one crate is made. The hit on 77 in the next pass proves
  // that it did run in this one.
  Expect(R"(a, b = fighter(0), fighter(9); attack(a)
            a.BodyMeeting = function() a.BodyMeeting = nil; crate(1, 77) end
            boxes:Update())",
         {});
  Expect("boxes:Update()", {"1 hits 77"});
}

TEST_F(BoxesManagerTest, EndlessNestingIsAnErrorThatLeavesTheManagerWorking) {
  // Each attack runs a pass whose handler attacks again. The pcall swallows the error from the
  // first branch, and the second, unprotected call lets one through to the log.
  Run(R"(a, b = fighter(0), fighter(1)
         local function again() pcall(attack, a, again); attack(a, again) end
         attack(a, again))");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("nested")));
  TakePrints();
  // The first fighter's attack is ended by hand, otherwise it could report beside the second
  // one's.
  Expect("a:AttackEnd(); attack(b)", {"2 hits 1"});
}

}  // namespace
