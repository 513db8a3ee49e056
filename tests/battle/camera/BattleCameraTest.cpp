/*
 * Runs the battle camera through the functions that Lua sees and checks where it ends up, both by
 * its position and by what a captured picture shows. SetUp waits for the camera data, then places
 * two fighters at x = -1 and x = 1. A test calls start() to attach the battle camera, changes the
 * scene or a setting, and lets frames pass before it looks. Settle() lets the eased motion run
 * out, while Snap() forces the camera to its goal.
 */
#include "battle/ParamsForDebugComponent.h"
#include "battle/camera/CamObjPairInfo.h"
#include "support/LuaTest.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/Time.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Two fighters, drawn as cubes against black, and a camera without a battle camera yet.
class BattleCameraTest : public LuaTest {
 protected:
  // The expected distances and edges contain 16 / 9, so the two sizes must keep that ratio.
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 90;

  // The stretch of the middle row that a fighter covers.
  struct Blob {
    // Both are in pixels.
    int left = 0;
    int width = 0;
  };

  void Configure(EngineOptions& options) override {
    options.width = kWidth;
    options.height = kHeight;
  }

  void SetUp() override {
    LuaTest::SetUp();
    // 'zoom' outranks 'side' by priority and sets its own yaw of 0. The single shake makes 1 the
    // one valid shake number.
    AddResources(
        {{"camera.template",
          R"({"position": [0, 1, -10], "components": [{"class": "Camera", "backgroundColor": "black"}]})"},
         {"fighter.template", R"({"components": [{"class": "Animator", "avatar": {}}], "children": [
                       {"name": "Head", "position": [0, 1.8, 0]}, {"name": "LeftFoot"}, {"name": "RightFoot"}]})"},
         {"data/camera_data.asset", R"({"class": "CamData", "_positionMoveSpeed": 0.5,
                     "MyMods": [
                       {"modName": "zoom", "modPriority": 5, "fieldOfView": 20, "rangeMod": -99, "yawMod": 0},
                       {"modName": "side", "modPriority": 1, "rangeMod": -99, "yawMod": 30},
                       {"modName": "flash", "modPriority": 5, "wallBufferMod": 1.5, "LoopType": "Once"}],
                     "MyShakes": [{"distance": 1, "speed": 40}]})"}});
    // The data loads over several frames. The cap on the frame count keeps a load that never
    // finishes from hanging the test.
    SceneObject::Create("Darozoro").AddComponent<ParamsForDebug>().Init();
    while (!ParamsForDebugComponent::FindCameraData(false) && Time::GetFrameCount() < 10'000)
      Frames();
    // The cube is 1.8 high and centred at 0.9, so it stands on the fighter's origin and crosses
    // the middle row that FindBlobs() reads. It has no depth to speak of, which keeps its width in
    // the picture easy to compare.
    Run(R"(
      B, V = BasicTool, Velto.Vector3
      function spawn(path) return Velto.Object.Instantiate(Velto.Resources.Load(path)) end
      function put(object, x, y) object.transform.position = V(x, y or 0, 0) return object end
      function fighter(x)
        local object = put(spawn "fighter", x)
        local body = Velto.Primitives.Create(Velto.PrimitiveType.Cube).transform
        body:SetParent(object.transform, false)
        body.localPosition, body.localScale = V(0, 0.9, 0), V(0.5, 1.8, 0.1)
        return object
      end
      camera, player, enemy = spawn "camera", fighter(-1), fighter(1)
      function at() return camera.transform.position end
      function start(isPvp, left, right)
        B.AddUltimateBattleCamCS(camera)
        B.SetIsPVP(isPvp, left or -100, right or 100)
        B.SetCameraPlayer(player)
        B.SetCameraEnemy(enemy)
        B.SetHaveBossToCam(isPvp)
      end
      function push(name, yaw, seconds) B.AddCameraModifierForCharge(true, 0, name, yaw or 1, seconds or 0) end)");
  }

  void Settle() { Frames(40); }
  void Snap() {
    Run("B.ResetBattleCamForce()");
    Frames(3);
  }

  // The background is black, so a red value above 0 marks a fighter. Cubes that touch in the
  // picture count as one blob.
  static std::vector<Blob> FindBlobs() {
    const Ref<Texture2D> screen = Graphics::CaptureScreen();
    std::vector<Blob> blobs;
    for (int x = 0; x < kWidth; ++x) {
      if (screen->GetPixel(x, kHeight / 2).r == 0) continue;
      // A column that doesn't adjoin the last blob opens a new one of width 0, which the next line
      // widens. Lit columns 3, 4 and 7 give {3, 2} and {7, 1}.
      if (blobs.empty() || blobs.back().left + blobs.back().width < x) blobs.push_back({x});
      ++blobs.back().width;
    }
    return blobs;
  }
};

TEST_F(BattleCameraTest, BacksOffToKeepBothFightersInThePictureAndStopsShortOfAWall) {
  Run("start(true, -20, 20)");
  for (const float half : {1.0f, 3.0f, 5.0f}) {
    SetGlobal("half", half);
    Run("put(player, -half) put(enemy, half)");
    Settle();
    // The view reaches 2 units past each fighter, and the horizontal angle is taken as 40 * 16 / 9
    // degrees. For half = 1 that is 3 / tan(35.6 degrees), a distance of about 4.2.
    Run("expectNear(at(), V(0, 0.9, -(half + 2) / math.tan(math.rad(40 * 16 / 9 / 2))), 1e-3)");
    const std::vector<Blob> blobs = FindBlobs();
    ASSERT_EQ(blobs.size(), 2u) << half;
    EXPECT_GT(blobs[0].left, 0);
    EXPECT_LT(blobs[1].left + blobs[1].width, kWidth);
  }
  // The middle of the two is 19, but the wall at 20 holds the camera at 18 until the boundary is
  // ignored.
  Run("assert(not B.GetIsRLock()) put(player, 18) put(enemy, 20)");
  Settle();
  Run("expectNear(at().x, 18) assert(B.GetIsRLock() and not B.GetIsLLock()) "
      "B.SetCamIgnoreBoundary(true)");
  Settle();
  Run("expectNear(at().x, 19)");
}

TEST_F(BattleCameraTest, TheFocusHurriesLeftwardAndAFarCameraHurriesToo) {
  // After the second frame a step to the right has 0.6 cubed, or 0.216, still to go, hence 0.784.
  // A step to the left has 0.0432 to go, a fifth of that.
  Run("start(true) B.SetCameraMoveSpeed(1)");
  // The camera takes the focus after its first approach of 0.4; the later ones show a frame on.
  for (const auto& [step, second] : {std::pair{1.0f, 0.784f}, {-1.0f, -0.9568f}}) {
    Run("B.SetCameraFocOffset(V(0, 0, 0))");
    Snap();
    Run(Format("B.SetCameraFocOffset(V({0}, 0, 0))", step));
    Frames();
    EXPECT_NEAR(Eval<float>("at().x"), 0.4f * step, 1e-4);
    Frames();
    EXPECT_NEAR(Eval<float>("at().x"), second, 1e-4);
  }
  Snap();
  // Even at move speed 0, two frames cut the distance of 60 to 12. With time stopped, the next
  // frame is at the goal.
  Run("B.SetCameraMoveSpeed(0) camera.transform.position = at() + V(60, 0, 0)");
  Frames(2);
  Run("expectNear(at().x, -1 + 60 * 0.2) Velto.Time.timeScale = 0");
  Frames();
  Run("expectNear(at().x, -1)");
}

TEST_F(BattleCameraTest, FollowsAJumpOnlyWithinTheOpenBand) {
  Run("start(true) put(player, -1, 3)");
  // The jump is 3 high. It stays below a band that opens at 100, counts in full up to 5, and is
  // cut to 2 by the last band.
  for (const auto& [band, height] : {std::pair{"100, 120", 0.9f}, {"1, 5", 3.9f}, {"1, 2", 2.9f}}) {
    Run(Format("B.SetAnimationFollow({0})", band));
    Snap();
    EXPECT_NEAR(Eval<float>("at().y"), height, 1e-4) << band;
  }
}

TEST_F(BattleCameraTest, LeadsThePlayerInPveWhateverBecomesOfTheMonsters) {
  // The camera leads the player at -1 by 2, first to the right and then to the left, and neither
  // the monster at 3 nor the destroyed one changes that.
  Run("B.SetLeftRightWall(-50, 50) start(false) B.AddMonsterTransform(fighter(3).transform) "
      "B.AddMonsterTransform(enemy.transform)");
  Snap();
  Run("expectNear(at().x, 1) B.SetCameraFoucsOffset(false) Velto.Object.Destroy(enemy)");
  Snap();
  // The camera's z is negative, so the edge lies half a picture's width to the left of the wall at
  // 10. It is worked out before the snap, so the distance must stay the same.
  Run("expectNear(at().x, -3) B.SetIsPVP(false, -100, 10) put(player, 30) edge = 10 + at().z * "
      "math.tan(40 * 3.14 / 360) * 16 / 9");
  Snap();
  Run("expectNear(at().x, edge) Velto.Object.Destroy(player)");
  Frames(2);
  Run("expectEqual(B.GetCameraPlayer(), nil)");
}

TEST_F(BattleCameraTest, TheSecondPointLiesBetweenTheNearestAndTheFarthestMonster) {
  // Around a player at 0, the nearest 3 and the farthest 8 give 5.5, in whatever order they were
  // added. With monsters on both sides the 7 counts alone, and with none the result is the 5
  // passed to UpdateThis.
  const std::pair<std::vector<float>, float> cases[] = {
      {{3, 8, 5}, 5.5f}, {{-2, -6}, -4}, {{-2, 7}, 7}, {{-3}, -3}, {{}, 5}};
  CamObjPairInfo pair;
  pair.SetPlayer(Eval<Handle<SceneObject>>("put(player, 0)").Get());
  for (const auto& [positions, expected] : cases) {
    for (const float x : positions)
      Run(Format("B.AddMonsterTransform(put(Velto.SceneObject 'Monster', {0}).transform)", x));
    pair.UpdateThis(false, 5);
    // The monsters go at once after each case, or the next one would count them too.
    EXPECT_EQ(pair.ObjTowPositon().x, expected);
    while (SceneObject* monster = SceneObject::Find("Monster")) DestroyImmediate(monster);
  }
}

TEST_F(BattleCameraTest, ModifiersStackByPriorityAndAOnceModifierExpires) {
  Run("start(true)");
  Settle();
  const int plainWidth = FindBlobs().at(0).width;
  Run("push 'zoom' push 'side' push 'unknown'");
  Settle();
  // Going from 40 to 20 degrees about doubles the cubes at an unchanged distance; half as much
  // again is enough here.
  EXPECT_GT(FindBlobs().at(0).width, plainWidth * 3 / 2);
  Run("expectNear(at().x, 0) push('flash', 1, 0.05)");
  // The barriers stand at 0.5 while 'flash' runs and return to 1.15 when its 0.05 seconds are
  // over.
  Frames(2);
  Run("expectNear({B.GetPveLeftBarride(), B.GetPveRightBarride()}, {0.5, 0.5})");
  Frames();
  Run("expectNear(B.GetPveLeftBarride(), 1.15) B.RemoveCameraModifier 'zoom'");
  Settle();
  EXPECT_EQ(FindBlobs().at(0).width, plainWidth);

  // Without 'zoom' the yaw of 'side' takes effect. The camera shifts by 4 * sin(30 degrees) = 2
  // but goes on looking straight ahead.
  Run("push('side', -1)");
  Snap();
  Run("expectNear(at().x, 4 * math.sin(math.rad(30))) expectNear(camera.transform.forward, V(0, 0, "
      "1))");
}

TEST_F(BattleCameraTest, AShakeMovesThePictureAndEndsWhereItBegan) {
  // The first error comes from cancelling before there is a battle camera, the others from the
  // numbers on either side of 1.
  Run("B.CancleCameraShake() start(true) B.PlayCameraShake(true, 0) B.PlayCameraShake(true, 2)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trace : "), HasSubstr("out of range! num : 0"),
                                        HasSubstr("num : 2")));
  Snap();
  const Vector3 rest = Eval<Vector3>("at()");
  const int left = FindBlobs().at(0).left;
  // The shake first runs out by itself within 15 frames; the second time a cancel must undo it in
  // a single frame.
  for (const bool cancel : {false, true}) {
    Run("B.PlayCameraShake(true, 1)");
    Frames();
    EXPECT_LT(FindBlobs().at(0).left, left - 5);
    if (cancel) Run("B.CancleCameraShake()");
    Frames(cancel ? 1 : 15);
    EXPECT_EQ(FindBlobs().at(0).left, left);
    EXPECT_EQ(Eval<Vector3>("at()"), rest);
  }
}

TEST_F(BattleCameraTest, ASuccessorAddedInTheSameFrameStaysTheLiveCamera) {
  // Removal and replacement happen before any frame runs, so the first camera's late cleanup must
  // not unseat the second. Once the second is gone, the default of true is back.
  Run(R"(
    expectEqual({B.GetIsPVP(), B.GetIsLLock(), B.GetPveLeftBarride(), B.GetPveRightBarride()}, {true, false, -999, 999})
    expectError("has no Camera", B.AddUltimateBattleCamCS, player)
    start(true)
    B.RemoveUltimateBattleCamCS(camera)
    start(false))");
  Frames(2);
  Run("assert(not B.GetIsPVP()) B.RemoveUltimateBattleCamCS(camera)");
  Frames();
  Run("assert(B.GetIsPVP())");
}

TEST_F(BattleCameraTest, ASnapThatIsCutShortDoesNotLast) {
  // Switching the camera off and on drops the pending snap. It then glides from 8 towards 0 and is
  // still past 4 after one frame.
  Run("start(true) B.ResetBattleCamForce() camera:SetActive(false) camera:SetActive(true) "
      "put(camera, 8)");
  Frames();
  Run("assert(at().x > 4)");
}

TEST_F(BattleCameraTest, FallsBackOnTheDefaultsWithoutData) {
  DestroyImmediate(ParamsForDebugComponent::instance.Get());
  Run("start(true) expectEqual(camera:GetComponent(Velto.Camera).fieldOfView, 40)");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("data/camera_data")));
}

TEST_F(BattleCameraTest, TheFollowCameraGlidesFromWhereItIsAndKeepsToItsClamps) {
  // The player stands at -1, but the camera stops at the lower clamp of 0. SetTargetImmediately is
  // checked with no frame in between.
  Run("put(camera, 5) mover = camera:AddComponent(CameraMover) mover:SetTarget(player, 0, 3, 0, "
      "10)");
  Frames();
  Run("assert(at().x > 4 and at().x < 5)");
  Settle();
  Run("expectNear(at(), V(0, 3, -6.5), 1e-3) mover:SetTargetImmediately(enemy, 0, 2, 0, 10) "
      "expectNear(at(), V(1, 2, -6.5))");
}

TEST_F(BattleCameraTest, AClipsReachIsThatOfItsFirstOrdinaryAttack) {
  // The special attack is passed over, and the next event gives (75 + 50) / 100 = 1.25. A missing
  // clip has a reach of 0.
  AddResources({{"combo.asset", R"({"class": "AnimationClip", "events": [
      {"time": 0, "functionName": "OnAnimationAttack", "stringParameter": "kFinalSpecial1"},
      {"time": 1, "functionName": "OnAnimationAttack",
       "objectParameter": {"class": "HeroAttackCheckPoint", "AttackBoxOffsetX": 75, "AttackBoxWidth": 50}},
      {"time": 2, "functionName": "OnAnimationAttack"}]})"}});
  Run("expectEqual({B.GetClipAttackRanage(Velto.Resources.Load 'combo'), "
      "B.GetClipAttackRanage(nil)}, {1.25, 0})");
}

}  // namespace
