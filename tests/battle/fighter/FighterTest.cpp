/*
 * Drives a fighter through Lua scripts and checks its anchors, bounds, clips, hit stop, camera,
 * loading and layers. A test registers its resources, spawns a fighter with the fixture's script
 * helpers, advances it by step() or whole frames, then compares results in the script or from C++.
 * The fighter sits in the Lua global hero, so a later Run() of the same test still sees it, while
 * script locals end with their Run().
 */
#include "FighterFixture.h"
#include "battle/camera/UltimateBattleCam.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FighterTest : public FighterFixture {};

// A type that finds no anchor gets the fighter's own transform. REye and LThigh get it even though
// rightEye and leftThigh have just been filled. In the last part Bip01 and center_empty compete
// for the centre, and R_H_empty for the hand that fist held; the _empty markers win once
// generateBoneNogPoint() runs again.
TEST_F(FighterTest, MarkersWinOverBonesAndTheOwnTransformStandsInForTheRest) {
  Run(R"(hero = spawn(3)
         local Type, own = HeroComponentBase.BoneNogType, hero.transform
         expectEqual(hero:GetBoneNogPoint(Type.RHand).name, 'fist')
         expectEqual(hero:GetBoneNogPoint(Type.Head).name, 'Head_Empty')
         expectEqual(hero:GetBoneNogPoint(Type.Center).name, 'model')
         expectNear(hero:GetMiddlePoint(), Vector3(3, 1, 0)) -- it has no feet

         hero.nogPoint.rightEye, hero.nogPoint.leftThigh = hero.nogPoint.head, hero.nogPoint.head
         for _, type in ipairs { Type.None, Type.REye, Type.LThigh, Type.Spine, 33, -1 } do
           assert(hero:GetBoneNogPoint(type) == own, type)
         end

         for _, name in ipairs { 'Bip01', 'center_empty', 'R_H_empty' } do
           Velto.SceneObject(name).transform:SetParent(own)
         end
         hero:generateBoneNogPoint()
         expectEqual({ hero.nogPoint.center.name, hero.nogPoint.rightHand.name },
                     { 'center_empty', 'R_H_empty' }))");
}

// The baked anchors and links must be there as soon as Instantiate() returns, before a frame has
// passed. SquatHeight 0.75 makes the box 0.75 * 100 = 75 high. The bare fighter is updated three
// times, yet ElementsAre demands its three complaints once each and in this order.
TEST_F(FighterTest, SharesTheModelsDataAndComplainsWithoutIt) {
  AddResources({{"baked.template", R"({"extends": "fighter", "components": [{"class": "AliveData",
                   "nogPoint": {"head": "./model/fist"}, "SquatHeight": 0.75,
                   "LinkConfig": {"class": "HeroAnimationsLinkConfig", "Links": [
                     {"AttackLevelName": "light", "Animations": ["walk", "idle"]}]}}]})"},
                {"bare.template", R"({"components": [
                   {"class": "Animator", "controller": "states"}, {"class": "Alive"}]})"}});
  Run(R"(hero = Velto.Object.Instantiate(load('baked')):GetComponent(Alive)
         assert(hero.nogPoint.head == hero.transform:Find('model/fist'))
         expectEqual(hero:GetAnimationsByAttackLevelName('light')[2].name, 'idle')
         expectEqual(hero:GetAnimationsByAttackLevelName('heavy'), nil))");
  Frames();
  Run(R"(local function bounds() local r = hero:GetBoundingRect(); return { r.x, r.y, r.width, r.height } end
         assert(hero.loadDone)
         expectNear(bounds(), { -100.01, 0, 200.01, 200 })
         hero:SetSquat(true)
         expectNear(bounds()[4], 75)

         local bare = Velto.Object.Instantiate(load('bare')):GetComponent(Alive)
         bare:Freeze(1, true, false)
         for _ = 1, 3 do bare:FixedFrameUpdate(STEP); bare:LateFrameUpdate(STEP) end
         expectEqual(bare:GetBoundingRect().width, 0))");
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't find AliveData Component",
                                        HasSubstr("needs an override controller"),
                                        "HeroComponent : WHERE is Collider? "));
}

// Clip length tells which clip plays: 2 for walk, 1 for the fighter's own idle. The twin and a
// fighter spawned later must keep 1, so a replacement must not reach a controller they share. On
// the plain HeroComponentBase one revert goes back past both replacements, to idle and not to
// walk.
TEST_F(FighterTest, AReplacedClipPlaysOnBothAnimatorsOfThatFighterAlone) {
  Run(R"(hero, twin = spawn(), spawn()
         local function lengths(one)
           step(one)
           return { pair(one):GetEventAnimator():GetCurrentAnimatorStateInfo(0).length,
                    pair(one):GetAvatarAnimator():GetCurrentAnimatorStateInfo(0).length }
         end
         hero:SetAnimatorOverrideAnimation('idle', 'walk')
         hero:RevertOverrideAnimation('idle')
         expectEqual(lengths(hero), { 2, 2 })
         expectEqual(lengths(twin), { 1, 1 })
         expectEqual(lengths(spawn()), { 1, 1 })
         expectEqual(#hero:GetAnimationOriginClips(), 3)

         local model = twin.sceneObject:AddComponent(HeroComponentBase)
         model:generateBoneNogPoint()
         model:SetAnimatorOverrideAnimation('idle', load('walk'))
         model:SetAnimatorOverrideAnimation('idle', 'act')
         model:RevertOverrideAnimation('idle')
         expectEqual(model:GetAnimator().controller:GetClip('idle').name, 'idle'))");
}

// Freeze(4) holds the animator at 0 for four updates and gives back the fighter's own 0.5 on the
// fifth. An update of zero length leaves x at 1; the first real one starts a swing of 0.1 about
// zero, which ends at 0 and not at the former 1. A negative count freezes nothing. The count
// 2147483647 must still freeze, though one more overflows a 32-bit int.
TEST_F(FighterTest, HitStopLastsAFrameMoreThanAskedAndShakesModelAndView) {
  Run(R"(hero = spawn()
         local center, camera = hero.nogPoint.center, Velto.Camera.main
         center.localPosition = Vector3(1, 0, 0)
         hero:SetAnimatorSpeed(0.5)
         hero:Freeze(4, true, false, 0.1, true)
         hero:FixedFrameUpdate(0)
         expectNear(center.localPosition.x, 1)

         hero:Freeze(4, true, false, 0.1, true)
         local xs, views, speeds = {}, {}, {}
         for i = 1, 5 do
           hero:FixedFrameUpdate(STEP)
           xs[i], views[i], speeds[i] = center.localPosition.x, camera.fieldOfView, pair(hero).speed
           expectNear(center.localPosition.y, xs[i])
         end
         expectNear(xs, { 0, -0.1, 0, 0.1, 0 })
         expectNear(views, { 59.95, 60.05, 59.95, 60, 60 })
         expectEqual(speeds, { 0, 0, 0, 0, 0.5 })

         hero:Freeze(-3, false, false)
         hero:FixedFrameUpdate(STEP)
         expectEqual(pair(hero).speed, 0.5)

         hero:Freeze(2147483647, false, false)
         hero:FixedFrameUpdate(STEP)
         expectEqual(pair(hero).speed, 0))");
}

// A freeze that cuts into a shake must put back what the shake moved, whether or not it shakes
// again. Both fighters shake the one main camera, so overlapping shakes must still end at 60. No
// frame follows DestroyImmediate(), so the view has to be restored during the destruction itself.
TEST_F(FighterTest, AFreezeDuringAShakeLeavesNothingDisplaced) {
  Run(R"(hero = spawn()
         for _, shakesAgain in ipairs { true, false } do
           hero:Freeze(9, true, false)
           step(hero, 2)
           assert(hero.nogPoint.center.localPosition.x ~= 0 and Velto.Camera.main.fieldOfView > 60)
           hero:Freeze(0, shakesAgain, false)
           step(hero, 4)
           expectEqual({ hero.nogPoint.center.localPosition.x, Velto.Camera.main.fieldOfView }, { 0, 60 })
         end

         local rival = spawn()
         hero:Freeze(9, true, false)
         step(hero)
         rival:Freeze(9, true, false)
         for _ = 1, 4 do step(hero); step(rival) end
         expectEqual(Velto.Camera.main.fieldOfView, 60)

         rival:Freeze(9, true, false)
         step(rival)
         Velto.Object.DestroyImmediate(rival.sceneObject)
         expectEqual(Velto.Camera.main.fieldOfView, 60))");
}

TEST_F(FighterTest, HitStopAndClipsSteerTheBattleCamera) {
  SetActEvents(R"(
    {"time": 0, "functionName": "OnCameraFollowStart", "floatParameter": 1.5, "intParameter": 4},
    {"time": 0.1, "functionName": "OnCameraFollowEnd"})");
  // The presets differ in wallBufferMod, so the camera's left margin shows which of them is in
  // force.
  AddResources({{"presets.asset", R"({"class": "CamData", "MyMods": [
                   {"modName": "modSpecialCam1", "wallBufferMod": 1},
                   {"modName": "modSpecialCam2", "wallBufferMod": 2}]})"}});
  ParamsForDebugComponent::instance->camDataObject = Eval<CamDataObject*>("load('presets')");
  ParamsForDebugComponent::instance->camDataObject->Initialize();
  Run("BasicTool.AddUltimateBattleCamCS(Velto.Camera.main.sceneObject); hero = spawn()");
  // The script above has to add the camera before its instance is read. The margin is taken before
  // any freeze, as the zero point: a margin smaller by 2 makes presetInForce() return 2, the
  // second preset.
  const UltimateBattleCam& camera = *UltimateBattleCam::BattleCamInstance;
  const float margin = camera.GetCameraLeftBarride();
  const auto presetInForce = [&] { return std::lround(margin - camera.GetCameraLeftBarride()); };

  // Counted from the second Freeze(5), the first preset holds after three steps, the second after
  // four, and none after six.
  Run("hero:Freeze(5, false, true); step(hero); hero:Freeze(5, false, true); step(hero, 3)");
  EXPECT_EQ(presetInForce(), 1);
  Run("step(hero)");
  EXPECT_EQ(presetInForce(), 2);
  Run("step(hero, 2)");
  EXPECT_EQ(presetInForce(), 0);

  Run("hero.isVisible = false; play(hero, 'Act')");
  EXPECT_EQ(camera.followMinHeight, 1.5f);
  EXPECT_EQ(camera.followMaxHeight, 4);
  // These steps carry the clip past its end event at 0.1 s. A minimum of the largest float with a
  // maximum of 0 is a range no height can meet.
  Run("step(hero, 4)");
  EXPECT_EQ(camera.followMinHeight, std::numeric_limits<float>::max());
  EXPECT_EQ(camera.followMaxHeight, 0);
}

// The shot is listed under BULLETS, so it counts as a projectile and leaves the batch of effects
// empty. That batch alone must not set loadDone while the shot is still on its way.
TEST_F(FighterTest, LoadingIsDoneOnlyWhenEffectsAndProjectilesAreBothIn) {
  AddResources({{"shot.template", R"({"components": [{"class": "Bullet"}]})"},
                {"caster.template", R"({"extends": "fighter", "components": [
                   {"class": "AnimatorSimulation", "simulationData": {"class": "AnimatorSimulationData",
                    "effects": [{"path": "shot", "type": "BULLETS"}]}}]})"}});
  Run("hero = spawn(0, 'caster')");
  Frames();
  EXPECT_FALSE(Hero().loadDone);  // the empty batch of effects has reported at once
  FramesUntil("hero.loadDone");
}

// The attack's offset is mirrored by the facing: from x = 2, facing -1, an offset of 1 lands at x
// = 1. Asking again returns the same transform, not a second one. Layer 9 reaches the head but not
// the point that was switched off, which keeps layer 0.
TEST_F(FighterTest, TheCheckPointHangsOnTheCentreAndLayersSpareWhatIsSwitchedOff) {
  Run(R"(hero = spawn(2)
         local attack = HeroAttackCheckPoint()
         attack.position = Vector3(1, 1, 0)
         face(hero, -1)
         local point = hero:GetAttackCheckPointTransform(attack)
         expectNear(point.position, Vector3(1, 1, 0))
         assert(point.localRotation == Quaternion.identity)
         assert(hero:GetAttackCheckPointTransform(attack) == point)

         point.sceneObject:SetActive(false)
         hero:setTheLayer(9)
         expectEqual({ hero.sceneObject.layer, hero.nogPoint.head.sceneObject.layer, point.sceneObject.layer },
                     { 9, 9, 0 }))");
}

}  // namespace
