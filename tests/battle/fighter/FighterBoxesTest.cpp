/*
 * Tests the boxes of a fighter: where they lie, when an attack, grab or warning begins and ends,
 * and what a hit sets off. Scripts start attacks with IsHitEventHits, BoxesManager's Update
 * delivers those still pending, and the rectangles are then read from C++ through Hero(). Box
 * sizes and rectangles are in hundredths of a scene unit, while positions and hit points in
 * scripts are in whole units. A configured width is half of the resulting one, so a width of 30
 * gives a rectangle 60 wide.
 */
#include "FighterFixture.h"
#include "render/post/PostEffectManager.h"

// Lets gtest print a readable box when a comparison fails. It stands outside the unnamed namespace
// so that it is found by argument-dependent lookup on RectBox.
void PrintTo(const RectBox& box, std::ostream* out) { *out << box.ToString(); }

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FighterBoxesTest : public FighterFixture {
 protected:
  // The base must set up first, as it defines the `load` that the last line calls. `jab` is a
  // global, so later scripts of a test can change its fields.
  void SetUp() override {
    FighterFixture::SetUp();
    AddResources({{"jab.asset", R"({"class": "HeroAttackCheckPoint", "hitReact": {},
                     "AttackBoxOffsetX": 50, "AttackBoxOffsetY": 20, "AttackBoxWidth": 30,
                     "AttackBoxHeight": 40, "bone": "RightHand"})"},
                  {"zone.asset", R"({"class": "BoxConfig", "Width": 200, "Height": 50})"},
                  {"grab.asset", R"({"class": "HugBoxConfig", "Width": 10, "Height": 50})"}});
    Run("jab = load('jab')");
  }
};

TEST_F(FighterBoxesTest, BoxesFollowTheLogicPositionTheFacingAndTheFlags) {
  // The transform is moved away from the logic position to show which of the two counts. In PVP it
  // is the logic one: 1000 + 50 - 30 = 1020.
  Run("hero = spawn(10); hero.transform.position = Vector3(-4, 0, 0); hero:IsHitEventHits(jab)");
  EXPECT_EQ(Hero().GetAttackBoxRect(), (RectBox{1020, 20, 60, 40}));
  // Facing left mirrors the offset but not the size: 1000 - 50 - 30 = 920.
  Run("face(hero, -1)");
  EXPECT_EQ(Hero().GetAttackBoxRect(), (RectBox{920, 20, 60, 40}));
  // Following the bone starts from the fist instead: -450 - 50 - 30 = -530 across, and 100 + 20 =
  // 120 up.
  Run("jab.IsAttackBoxFollowBone = true");  // the fist is at (-4.5, 1)
  EXPECT_EQ(Hero().GetAttackBoxRect(), (RectBox{-530, 120, 60, 40}));
  // With no such bone the box falls back to the logic position.
  Run("jab.bone = Velto.HumanoidBone.LeftFoot");  // which it lacks
  EXPECT_EQ(Hero().GetAttackBoxRect(), (RectBox{920, 20, 60, 40}));

  // 12.5 becomes 12 and 37.5 becomes 38, so the box begins at 12 - 30 = -18 across and 38 up.
  Run("hero:SetNextMovePos(Vector3(0.125, 0.375, 0), false, true)");  // halves go to the even side
  EXPECT_THAT(Hero().GetReceiveDamageBoxesRect(), ElementsAre(RectBox{-18, 38, 60, 100}));
  // The argument is a set of bits. 6 turns off both the hurt boxes and the attack box, and the 2
  // used below brings back the hurt boxes.
  Run("hero:DisableBoxes(6)");
  EXPECT_THAT(Hero().GetReceiveDamageBoxesRect(), IsEmpty());
  EXPECT_FALSE(Hero().GetAttackBoxRect());

  // Outside PVP the transform at x = -4 counts: -400 - 30 = -430.
  Run("hero:EnableBoxes(2); leavePvp()");
  EXPECT_THAT(Hero().GetReceiveDamageBoxesRect(), ElementsAre(RectBox{-430, 0, 60, 100}));
}

// The attack box spans -80 to -20 and the rival's hurt box -120 to -60. They overlap from -80 to
// -60 across and from 20 to 60 up, and the middle of that is the hit point (-0.7, 0.4). The Update
// inside strike must not deliver the same attack again.
TEST_F(FighterBoxesTest, AnAttackDeliversOnceAndItsLastHitEndsTheWarning) {
  Run(R"(hero, rival = spawn(0), spawn(-0.9)
         face(hero, -1)
         hits = {}
         function strike()
           hero:AnimationAttackWarning(carrying(load('zone')))
           expectEqual(hero:IsHitEventHits(jab, nil, function(ids, points)
             hits[#hits + 1] = { ids[1], points[1].x, points[1].y }
           end), false)
           BoxesManager.Instance:Update()
         end
         jab.dmgTotal = 2
         strike()
         expectEqual(#hits, 1)
         expectNear(hits[1], { 2, -0.7, 0.4 })
         expectNear(jab.hitReact.hitPoint, Vector3(-0.7, 0.4, 0))
         expectNear(jab.hitReact.hitPointRot * Vector3(1, 1, 1), Vector3(-1, -1, 1)))");
  EXPECT_TRUE(Hero().GetAttackWarningBoxRect());
  // With dmgCurrent equal to dmgTotal this is the last hit, so the warning that strike has just
  // raised is gone afterwards. The missing hitReact must not stop the delivery.
  Run("jab.dmgCurrent, jab.hitReact = 2, nil; strike(); expectEqual(#hits, 2)");
  EXPECT_FALSE(Hero().GetAttackWarningBoxRect());
}

// The callback first moves the rival out of reach, so the attack it starts finds nobody and stays
// pending until the rival is back and Update runs. A callback that starts a new attack on every
// hit would recurse without end, and it is cut off with a single logged error.
TEST_F(FighterBoxesTest, AHitCallbackMayStartTheNextAttackButNotForEver) {
  Run(R"(hero, rival = spawn(0), spawn(0.9)
         local seen = {}
         hero:IsHitEventHits(jab, nil, function()
           rival:SetNextMovePos(Vector3(5, 0, 0), false, true)
           hero:IsHitEventHits(jab, nil, function(ids) seen[#seen + 1] = #ids end)
         end)
         expectEqual(seen, {})
         rival:SetNextMovePos(Vector3(0.9, 0, 0), false, true)
         BoxesManager.Instance:Update()
         expectEqual(seen, { 1 })

         local function again() hero:IsHitEventHits(jab, nil, again) end
         again())");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

// The manager's scene object must not exist after the hidden fighter's hit. The visible one hits
// between 60 and 80, which centres the blur on x = 0.7.
TEST_F(FighterBoxesTest, OnlyAVisibleFightersHitStartsABlurThatRisesAndFalls) {
  Run(R"(hero, rival = spawn(0), spawn(0.9)
         jab.blur, jab.blurStrength, jab.blurFrame = true, 2.1, 2
         hero.isVisible = false
         hero:IsHitEventHits(jab)
         assert(not Velto.SceneObject.Find('PostEffectManager'))
         hero.isVisible = true
         hero:IsHitEventHits(jab))");
  PostEffectManager& post = PostEffectManager::Instance();
  EXPECT_FLOAT_EQ(post.wp.x, 0.7f);
  // The strength climbs by 1 a step to 3.1, holds for one step, falls by 1.55 a step and then
  // stays at 0.
  for (const float expected : {1.1f, 2.1f, 3.1f, 3.1f, 1.55f, 0.0f, 0.0f}) {
    post.OnPhysicsStep();
    EXPECT_NEAR(post.SampleStrength, expected, 1e-5f);
  }
}

// Attack and grab begin in Idle and end on entering Act. The warning raised by Act's own event at
// time 0 must outlive that same change and end only when Act is left.
TEST_F(FighterBoxesTest, AStateChangeEndsAttackAndGrabButOnlyTheWarningOfTheStateLeft) {
  SetActEvents(
      R"({"time": 0, "functionName": "OnAnimationAttackWarning", "objectParameter": "zone"})");
  Run(R"(hero = spawn()
         LuaComponent.Bind(hero.sceneObject, {}, { { LuaComponentFunc.OnAnimationAttackWarning,
           function(_, event) hero:AnimationAttackWarning(event) end } })
         step(hero)
         hero:IsHitEventHits(jab)
         hero:AnimationHug(carrying(load('grab'))))");
  EXPECT_TRUE(Hero().GetAttackBoxRect() && Hero().GetHugBoxRect());
  Run("play(hero, 'Act')");
  EXPECT_FALSE(Hero().GetAttackBoxRect() || Hero().GetHugBoxRect());
  EXPECT_TRUE(Hero().GetAttackWarningBoxRect());
  Run("play(hero, 'Idle')");
  EXPECT_FALSE(Hero().GetAttackWarningBoxRect());
}

// At 0.81 the probe begins at 81 - 51 = 30, exactly on the hurt box's edge, which doesn't count.
// At 0.8 it reaches 29 and does. The left side works alike, with -79 + 49 = -30 as the touch.
TEST_F(FighterBoxesTest, AColliderThatOnlyTouchesIsNoHit) {
  Run(R"(hero = spawn()
         local probe = Velto.SceneObject('probe'):AddComponent(Velto.BoxCollider)
         -- It spans x - 51 to x + 49, and the hurt box -30 to 30.
         for x, hits in pairs { [0.81] = false, [0.8] = true, [-0.79] = false, [-0.78] = true } do
           expectEqual(hero:IsColliderHitDamageBoxes(Vector3(x, 0, 0), probe), hits)
         end
         assert(not hero:IsColliderHitDamageBoxes(Vector3.zero, nil)))");
}

// The body and the transform each have a position and a callback of their own, driven by Update
// and UpdateOnlyTransPosition. The body's 0.0625 is reported as 0.062, since positions are rounded
// to thousandths with halves going to the even side, and its z of 7 comes through untouched.
TEST_F(FighterBoxesTest, EachTrackReportsItsOwnPositionAndOnlyInPvp) {
  Run(R"(hero, rival = spawn(0), spawn(9)
         local reports = {}
         hero.BodyMeeting = function(force, at) reports[#reports + 1] = { force, at.x, at.z } end
         hero.TransMeeting = function(force, at) reports[#reports + 1] = { force, at.x, at.z } end
         local function move()
           rival:SetNextTransMovePos(Vector3(9, 0, 0), false, true)
           hero:SetNextMovePos(Vector3(0.0625, 0, 7), false, false)
           hero:SetNextTransMovePos(Vector3(-2, 0, 0), false, false)
           BoxesManager.Instance:Update()
           BoxesManager.Instance:UpdateOnlyTransPosition()
         end
         move()
         expectNear(reports[1], { -1, 0.062, 7 }, 1e-6)
         expectNear(reports[2], { -1, -2, 0 })
         expectEqual({ hero.LastPos.x, hero.LastTransPos.x }, { 0, -2 }) -- the second one jumped
         leavePvp()
         move()
         expectEqual(#reports, 2))");
}

}  // namespace
