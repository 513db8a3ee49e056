/*
 * Plays effects from preloaded templates and checks how they are placed, how they end and which
 * events they report, then covers the components that go with them: sounds, paths, mirrors,
 * real-time clocks, masks and camera facing. A test spawns through the pool, lets frames of a
 * tenth of a second pass and reads the state back from Lua globals. Many checks rest on reuse: an
 * ended effect goes back to its queue, and the next spawn of its path hands out the same object.
 */
#include "render/effects/EffectTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // spawn asserts that its callback has run before it returns, which holds only for paths that
    // are already loaded.
    Preload("'fx/plain', 'fx/spark'");
    // The parent comes last in the list that pose returns, so an effect without one gives three
    // entries, and an expected list of three also demands that there is no parent.
    Run(R"(
      hero = Velto.SceneObject("Hero")
      hero.transform.position, hero.transform.eulerAngles = Vector3(5, 2, 0), Vector3(0, 10, 0)
      function pose(effect)
        local t = effect.transform
        return {t.position, t.eulerAngles.y, t.localScale.x, t.parent}
      end)");
  }
};

TEST_F(PlayTest, EachFormPlacesTheEffectInItsOwnWay) {
  // The template has height 1, yaw 30 and scale 2. A free placement adds to it: (1, 1, 1) becomes
  // (1, 2, 1) and yaw 90 becomes 120. Following the hero takes his position without the template's
  // height, and 10 + 30 gives 40. The flags are set on the effect itself and outlive its return to
  // the pool, so they act on the next spawn. With onlyFollowPosition the hero's 10 drops out of
  // the yaw.
  Run(R"(
    Manager.GenerateAsync(hero, Vector3(1, 1, 1), Quaternion.Euler(0, 90, 0), "fx/spark", -1, function(e) effect = e end)
    expectNear(pose(effect), {Vector3(1, 2, 1), 120, 2}, 0.01)
    effect:ApplyPosOffset(Vector3(1, 0, 0))
    expectNear(effect.transform.position, Vector3(2, 2, 1))
    local function again() effect:Destroy(); return pose(spawn("fx/spark", -1, hero)) end
    expectNear(again(), {Vector3(5, 2, 0), 40, 2, hero.transform}, 0.01)
    effect.forceUnfollow = true
    expectNear(again(), {Vector3(5, 2, 0), 40, 2}, 0.01)
    effect.onlyFollowPosition, effect.ignoreFollowHeight, effect.followStayHeight = true, true, 0.5
    expectNear(again(), {Vector3(5, 2, 0), 60, 2}, 0.01)
    listen(effect)
    hero.transform.position = Vector3(7, 3, 1))");
  Frames();
  // x and z come from the hero, while the height is followStayHeight and not his 3. The spawn
  // itself still took his height of 2, as this rule acts from the next frame on.
  Run("expectNear(effect.transform.position, Vector3(7, 0.5, 1)); hero:SetActive(false)");
  Frames();
  // Switching off the followed hero ends the play, and it does so without an event.
  EXPECT_EQ(Eval<int>("effect.gid"), 0);
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(PlayTest, AOneShotEndsWithItsParticlesAndALoopOnlyWhenStopped) {
  // A time of 0 means one pass and -1 no end. The particles of fx/spark live 0.75 seconds, so shot
  // still plays after 6 frames and is done after 10. fx/plain has no particles to wait for, so
  // empty ends early.
  Run("shot, empty, loop = spawn('fx/spark', 0), spawn('fx/plain', 0), spawn('fx/plain', -1)");
  Frames(6);
  Run("assert(listen(shot).gid > 0 and empty.gid == 0)");
  Frames(4);
  EXPECT_THAT(TakePrints(), ElementsAre("FINISHED"));
  Frames(100);
  // Interrupt(0) leaves the effect alone until interruptType is 1.
  Run("listen(loop):Interrupt(0); assert(loop.gid > 0); loop.interruptType = 1; loop:Interrupt(0)");
  EXPECT_THAT(TakePrints(), ElementsAre("STOPED"));
}

TEST_F(PlayTest, APlayEndsOnceWhateverItsHandlerDoes) {
  for (const char* handler :
       {"e:Stop()", "e:Destroy()", "Manager.Destroy(e.gid)", "pool:ClearQueueInCache()",
        "Velto.Object.Destroy(e.sceneObject)", "Velto.Object.DestroyImmediate(e.sceneObject)",
        "Velto.Object.Destroy(parent)", "e:Destroy(); kept = spawn('fx/plain', -1)"}) {
    // Each handler runs after a direct stop and after a play that runs out of time, which ends
    // only in a later update.
    for (const char* ending : {"effect:Stop()", "effect.playTime = 0"}) {
      SCOPED_TRACE(std::string(handler) + " after " + ending);
      // kept is cleared in each round, or the respawn check below would see an effect from the
      // round before.
      Run(std::string("calls, kept, parent = 0, nil, Velto.SceneObject()\n") +
          "effect = spawn('fx/plain', 1, parent); id = effect.gid\n" +
          "effect.eventCallBack = function(e) calls = calls + 1; " + handler + " end\n" + ending);
      // Gives the zero playTime its update and lets objects passed to Object.Destroy really go.
      Frames(2);
      // A nil from GetEffect leaves the list as {1}: one call, and an id that finds nothing. The
      // last handler gets the same object back under a higher id, and the ending still under way
      // must not end that new play. If an effect were queued twice, a and b would be one object.
      Run(R"(
        expectEqual({calls, Manager.GetEffect(id)}, {1})
        assert(not kept or (kept == effect and kept.gid > id))
        local a, b = spawn("fx/plain", -1), spawn("fx/plain", -1)
        assert(a and b and a ~= b and a ~= kept))");
    }
  }
  // A handler that raises an error may not hold up the ending. The two later calls neither repeat
  // the error nor queue the effect again, so only the first of the two spawns returns it.
  Run(R"(
    effect = spawn("fx/plain", 1)
    effect.eventCallBack = function() error("oops") end
    effect:Stop(); effect:Stop(); effect:Destroy()
    assert(spawn("fx/plain", 1) == effect and spawn("fx/plain", 1) ~= effect))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(PlayTest, SoundsAreAttachedOnceAndStayActive) {
  AddResources({{"fx/bang.template", R"({"components": [{"class": "XAudioComponent"}]})"},
                {"fx/loud.template", R"({"components": [{"class": "XEffect",
                   "audioClips": [{}, {"audioClip": "fx/bang"}]}]})"}});
  Preload("'fx/loud'");
  // The second play reuses the first one's object, where attaching the sound again would give two
  // children. The empty first entry of audioClips adds none.
  Run(R"(
    spawn("fx/loud", 1):Stop()
    local effect = spawn("fx/loud", 1)
    expectEqual({effect.transform.childCount, effect.transform:GetChild(0):GetComponent(XAudioComponent).autoDeactive}, {1, false}))");
}

TEST_F(PlayTest, APathAsksOnArrivalAndEndsWithItsPlay) {
  // triggerNextTime lies beyond the whole test, which keeps TRIGGER_NEXT out of the expected
  // prints.
  Run(R"(
    effect = listen(spawn("fx/plain", -1))
    effect.triggerNextTime = 100
    mover = effect.sceneObject:AddComponent(PathUntil)
    function go(seconds, answer)
      mover:StartPath(Vector3(0, 1, 0), Vector3(4, 1, 0), seconds, function() print("asked") return answer end)
    end
    go(2, false))");
  Frames(10);
  // After 1 of 2 seconds the effect is halfway from 0 to 4.
  Run("expectNear(effect.transform.position, Vector3(2, 1, 0))");
  Frames(15);
  // The answer false leaves the effect playing at the end point, and it isn't asked again in the
  // remaining frames.
  EXPECT_THAT(TakePrints(), ElementsAre("asked"));

  // The spawn takes the same object out of the queue. A path left over from the ended play would
  // move it and ask within these 15 frames.
  Run("assert(effect.transform.position.x == 4); go(1, true); effect:Destroy(); spawn('fx/plain', "
      "-1)");
  Frames(15);
  EXPECT_THAT(TakePrints(), IsEmpty());

  // With time stopped, a path of zero seconds still arrives on the next frame. STOPED shows that
  // the listener set at the start has outlived the reuse.
  Run("Velto.Time.timeScale = 0; go(0, true)");
  Frames();
  EXPECT_THAT(TakePrints(), ElementsAre("asked", "STOPED"));
  Run("expectEqual({effect.gid, effect.transform.position, effect:GetComponent(PathUntil)}, {0, "
      "Vector3.zero})");
}

TEST_F(PlayTest, MirroringCanBeRepeatedAndUndone) {
  AddResources({{"fx/sided.template", R"({"components": [{"class": "XEffect"}], "children": [
    {"rotation": [10, 30, 0], "components": [{"class": "AxisMirror"}]},
    {"rotation": [10, 30, 0], "position": [1, 2, 0],
     "components": [{"class": "AxisMirror", "IsRotateY": true, "IsMirrorPositionX": true}]},
    {"scale": [2, 2, 2], "components": [{"class": "AxisMirror", "IsJustMirrorScaleX": true}]}]})"}});
  Preload("'fx/sided'");
  // Each result has to come from the authored pose and not from the current one, or the second
  // true would undo the first. Pitch 10 turns into -10, read as 350, and with IsRotateY yaw 30
  // turns into 330. IsJustMirrorScaleX sets (-1, 1, 1) whatever the authored scale, here 2.
  Run(R"(
    local effect = spawn("fx/sided", -1)
    local a, b, c = effect.transform:GetChild(0), effect.transform:GetChild(1), effect.transform:GetChild(2)
    local function poses() return {a.eulerAngles, b.eulerAngles, b.localPosition, c.localScale} end
    local authored = poses()
    for _, mirrored in ipairs{true, true, false, true} do
      effect:Mirror(mirrored)
      expectNear(poses(), mirrored and {Vector3(350, 30, 0), Vector3(350, 330, 0), Vector3(-1, 2, 0), Vector3(-1, 1, 1)} or authored, 0.01)
    end)");
}

TEST_F(PlayTest, RealTimePlayersRunAtTheirOwnPace) {
  AddResources({{"fx/clocks.template", R"({"children": [
    {"name": "A", "components": [{"class": "RealTimeParticle"}, {"class": "ParticleSystem"}]},
    {"name": "B", "components": [{"class": "UnScaledParticles"}],
     "children": [{"name": "P", "components": [{"class": "ParticleSystem"}]}]},
    {"name": "C", "components": [{"class": "RealTimeAnimation", "clipName": "rise"}],
     "children": [{"name": "P", "extends": "fx/spark", "components": [{"class": "XEffect", "keepLooping": true}]}]}]})"}});
  // Coin rises 10 units in 10 seconds, so its height reads as seconds, like the two particle
  // times. The three rounds take 3.6 seconds, well before the clip wraps.
  Run(R"(
    local root = Velto.Object.Instantiate(Velto.Resources.Load("fx/clocks")).transform
    function clocks()
      local function time(path) return root:Find(path):GetComponent(Velto.ParticleSystem).time end
      return Vector3(time("A"), time("B/P"), root:Find("C/P/Coin").localPosition.y)
    end)");
  // pace is what A gains in ten frames. At half speed that is 1.5, the sum of a real second and a
  // scaled half, yet at full speed it is 1 and not 2. B and C gain 1 at each scale.
  for (const char* scaleAndPace : {"1, 1", "0, 1", "0.5, 1.5"}) {
    Run(std::string("Velto.Time.timeScale, pace = ") + scaleAndPace);
    Frames(2);
    Run("before = clocks()");
    Frames(10);
    Run("expectNear(clocks() - before, Vector3(pace, 1, 1), 0.001)");
  }
}

TEST_F(PlayTest, AMaskHandsItsRectangleToItsParticlesOrDoesNothingWithoutTheCanvas) {
  AddResources({{"fx/clip.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
                {"fx/masked.template",
                 R"({"components": [{"class": "RectTransform", "sizeDelta": [200, 100]},
                    {"class": "EffectMask"}], "children": [{"components": [{"class": "ParticleSystem"},
                    {"class": "ParticleSystemRenderer", "sharedMaterials": ["fx/clip"]}]}]})"},
                {"UI.template", R"({"children": [
                    {"name": "Canvas", "components": [{"class": "RectTransform"}]},
                    {"name": "UICamera", "position": [0, 0, -10],
                     "components": [{"class": "Camera", "enabled": false, "orthographic": true, "orthographicSize": 300}]}]})"}});
  Run(R"(
    function make(path) return Velto.Object.Instantiate(Velto.Resources.Load(path)) end
    function bounds()
      local m = Velto.Resources.Load("fx/clip")
      return {m:GetFloat("_MinX"), m:GetFloat("_MinY"), m:GetFloat("_MaxX"), m:GetFloat("_MaxY")}
    end
    Velto.Screen.SetResolution(800, 600, false)
    make("fx/masked"))");
  Frames(2);
  // An instance is named after its template with (Clone) added, so the canvas tree gets its plain
  // name UI by hand.
  Run(R"(
    expectEqual(bounds(), {0, 0, 0, 0})
    make("UI").name = "UI"
    make("fx/masked").transform.position = Vector3(500, 300, 0))");
  Frames(2);
  // The mask spans x 400 to 600 and y 250 to 350. Less half the screen, 400 and 300, and divided
  // by 100 that is 0 to 2 and -0.5 to 0.5, before the division by 1.334.
  Run("expectNear(bounds(), {0, -0.5 / 1.334, 2 / 1.334, 0.5 / 1.334}, 0.001)");
}

TEST_F(PlayTest, FacingFallsBackToTheCameraDrawnLast) {
  // The camera of depth 5 is made first, so taking the newest one instead of the deepest would
  // give 20 for free.
  Run(R"(
    function addCamera(depth, yaw)
      local camera = Velto.SceneObject():AddComponent(Velto.Camera)
      camera.depth, camera.transform.eulerAngles = depth, Vector3(0, yaw, 0)
      return camera
    end
    addCamera(5, 50)
    free, bound = hero:AddComponent(FaceToCamera), Velto.SceneObject():AddComponent(FaceToCamera)
    bound.camera = addCamera(1, 20))");
  Frames();
  Run("expectNear({free.transform.eulerAngles.y, bound.transform.eulerAngles.y}, {50, 20}, 0.01)");
}

}  // namespace
