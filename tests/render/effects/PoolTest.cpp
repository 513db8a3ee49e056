/*
 * Checks the life of pooled effects: loading on demand, ids, limits, reuse, eviction and failure.
 * A request goes to the cache of its path, which loads the template once, answers the waiting
 * callbacks and keeps ended effects, inactive and under the container, for the next spawn. The
 * count of the container's children therefore tells how many effects are queued. Several tests
 * depend on the order in which caches were last used, so moving a spawn can change which one is
 * dropped.
 */
#include "render/effects/EffectTest.h"
#include "scripting/core/Coroutines.h"
#include "support/PlayerRun.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using PoolTest = EffectTest;

TEST_F(PoolTest, TwoRequestsShareALoadAndAnEndedEffectComesBackAsAuthored) {
  // The empty list shows that no callback runs inside the request while the template is still
  // loading.
  Run(R"(
    got = {}
    for i = 1, 2 do Manager.GenerateAsync(nil, "fx/spark", 5, function(effect) got[i] = effect end) end
    expectEqual(got, {}))");
  FramesUntil("#got == 2");
  // Destroying the second effect leaves one to come back. ApplyScale multiplies what is there: two
  // calls take the scale from 2 to 8, the particle size from 0.5 to 2 and their speed from 3 to
  // 12.
  Run(R"(
    first, id = listen(got[1]), got[1].gid
    expectEqual({got[2].gid, Manager.GetEffect(id)}, {id + 1, first})
    Velto.Object.Destroy(got[2].sceneObject)
    particles, clip = first:GetComponent(Velto.ParticleSystem), first:GetComponent(Velto.Animation):GetState("rise")
    first:ApplyScale(2); first:ApplyScale(2); first:Pause(true)
    expectNear({first.transform.localScale.x, particles.startSize, particles.startSpeed, clip.speed}, {8, 2, 12, 0})
    assert(particles.isPaused))");
  // The first round runs paused and scaled, the second as authored, and both keep the same times:
  // Pause halts particles and clip but not the play time.
  for (int play = 0; play < 2; ++play) {
    Frames(29);
    EXPECT_THAT(TakePrints(), IsEmpty());
    // The play lasts 5 seconds. TRIGGER_NEXT falls between 2.9 and 4.9, and FINISHED within the 3
    // frames after that.
    Frames(20);
    EXPECT_THAT(TakePrints(), ElementsAre("TRIGGER_NEXT"));
    Frames(3);
    EXPECT_THAT(TakePrints(), ElementsAre("FINISHED"));
    // The respawned effect has a new id, so destroying the old one, or 0, must not touch it. The
    // spawn also starts the play that the second round measures.
    Run(R"(
      expectEqual({first.gid, first.sceneObject.activeSelf, first.transform.parent}, {0, false, container})
      assert(Manager.GetEffect(id) == nil and Manager.GetEffect(id + 1) == nil)
      assert(spawn("fx/spark", 5) == first and first.gid > id + 1)
      Manager.Destroy(id); Manager.Destroy(0)
      assert(first.sceneObject.activeSelf and particles.isPlaying)
      expectNear({first.transform.localScale.x, particles.startSize, particles.startSpeed, clip.speed}, {2, 0.5, 3, 1}))");
  }
}

TEST_F(PoolTest, ASettingsAssetLimitsEachOfItsPaths) {
  AddResources({{"fx/rare1.template", kSpark},
                {"fx/rare2.template", kSpark},
                {"fx/rare.asset", R"({"class": "XEffectConfig", "maxSameEffectCount": 2,
                                      "effectFiles": ["fx/rare1", "fx/rare2"]})"}});
  Preload("'fx/rare1', 'fx/rare2'");
  // File indexes start at 0, so 2 is past the end of two files. A place comes free both when an
  // effect stops and when the scene destroys it. The second path still gets its two while the
  // first is full, as each path counts alone.
  Run(R"(
    local config = Velto.Resources.Load("fx/rare")
    expectError("no effect file 2", config.getRes, config, 2)
    for index = 0, 1 do
      local path = config:getRes(index)
      local a, b = spawn(path, -1), spawn(path, -1)
      assert(a and b and not spawn(path, -1))
      a:Stop()
      assert(spawn(path, -1) == a and not spawn(path, -1))
      Velto.Object.DestroyImmediate(b.sceneObject)
      assert(spawn(path, -1) and not spawn(path, -1))
    end)");
}

TEST_F(PoolTest, FailuresAreLoggedAndAnsweredWithNil) {
  // Sends the given number of requests for one path, waits until each has been answered with nil
  // and returns the errors logged on the way.
  const auto request = [&](const std::string& path, int times = 1) {
    SetGlobal("path", path);
    SetGlobal("left", times);
    Run(R"(for _ = 1, left do
             Manager.GenerateAsync(nil, path, 1, function(effect) assert(not effect); left = left - 1 end)
           end)");
    FramesUntil("left == 0");
    return TakeErrors();
  };
  // One error, so one load.
  EXPECT_THAT(request("fx/none", 2), ElementsAre(HasSubstr("Can't find fx/none")));
  // The failed load is remembered for one more request, which gets this message without a new
  // load. The request after it tries to load again.
  EXPECT_THAT(request("fx/none"), ElementsAre(HasSubstr("fx/none  prefab is missing!!!!!!")));
  EXPECT_THAT(request("fx/none"), ElementsAre(HasSubstr("Can't find fx/none")));
  EXPECT_THAT(request(""), ElementsAre(HasSubstr("empty/null path")));
  EXPECT_THAT(request("fx/bare"), ElementsAre(HasSubstr("must have XEffect Component. fx/bare")));
  // Object.Destroy takes effect at the end of a frame, so the rejected copy can still be found
  // until then.
  Frames();
  Run("assert(not Velto.SceneObject.Find('bare(Clone)'))");

  // Preload waits for a true answer, so a missing path may be logged but must not fail the whole
  // list.
  Preload("'fx/plain', 'fx/lost'");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find fx/lost")));
  // The effect is already in the queue when its object is destroyed. The next request meets it
  // there, logs that and answers nil.
  Run("local e = spawn('fx/plain', 1); e:Stop(); Velto.Object.Destroy(e.sceneObject)");
  EXPECT_THAT(request("fx/plain"), ElementsAre(HasSubstr("has been destroyed but IN QUEUE!!!!")));
  // The dead entry is gone from the queue by now, so a spawn works again. 0/0 is not a number and
  // compares false with any limit, so such a play time has to be refused.
  Run("assert(spawn('fx/plain', 1)); assert(not pcall(spawn, 'fx/plain', 0/0))");
}

TEST_F(PoolTest, APathWhoseLoadWasStoppedLoadsAgain) {
  Run(R"(
    Manager.GenerateAsync(nil, "fx/plain", 1, function() print("stopped") end)
    pool:PreloadEffectPrefabs({"fx/spark"}, function() print("stopped") end))");
  // Cuts both loads before they can answer. Later requests for these paths must start their own
  // load, as joining the stopped one would leave them waiting without end.
  Coroutines::StopAll();
  Run(R"(
    Manager.GenerateAsync(nil, "fx/plain", 1, function(effect) plain = effect end)
    Manager.GenerateAsync(nil, "fx/spark", 1, function(effect) spark = effect end))");
  FramesUntil("plain and spark");
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(PoolTest, QueuesSurviveAPreloadShrinkWhenIdleAndGoWithTheOldestCache) {
  Preload("'fx/plain', 'fx/spark'");
  // A scene object with an XEffect can serve as the template itself, and each name gives a cache
  // of its own. The twelve effects must all be out before the first goes back, or the spawns would
  // reuse one object.
  Run(R"(
    function addCache(name)
      local source = Velto.SceneObject(name)
      source:AddComponent(XEffect)
      Manager.GenerateAsync(source, -1, function(effect) assert(effect.owner == effect.sceneObject) end)
    end
    local effects = {}
    for i = 1, 12 do effects[i] = spawn("fx/plain", -1) end
    for _, effect in ipairs(effects) do effect:Destroy() end
    oldest = effects[1])");
  Preload("'fx/plain'");
  // The second preload has kept the queue, which hands out the effect that was returned first.
  Run("assert(spawn('fx/plain', -1) == oldest); oldest:Destroy()");
  // Leaves fx/plain unused for 21 seconds, after which its queue shrinks from 12 to 8. live plays
  // outside the container and isn't counted.
  Frames(210);
  Run("live = spawn('fx/spark', -1); addCache('one')");
  Frames();
  EXPECT_EQ(Eval<int>("container.childCount"), 8);
  // fx/plain, fx/spark, one and 62 fillers make 65 caches. The one unused for longest, fx/plain,
  // is dropped together with its 8 queued effects.
  Run("for i = 1, 62 do addCache('filler' .. i) end");
  Frames();
  EXPECT_EQ(Eval<int>("container.childCount"), 0);

  // A tenth of a second tells two caches apart, and the first goes on a tie.
  Run("addCache('last'); live:Destroy()");
  Frames();
  // The cache of live was dropped while it played, so ending it destroys the object, as there is
  // no queue to return to.
  Run("assert(container.childCount == 0 and not Velto.SceneObject.Find('spark(Clone)'))");
}

TEST_F(PoolTest, RequestsOutliveTheEvictionOfTheirCache) {
  // Both requests still wait for their load when 64 further names push their cache out. A nil
  // answer is stored as false, since a nil would leave a gap and the wait for two answers wouldn't
  // end.
  Run(R"(
    answers = {}
    for i = 1, 2 do Manager.GenerateAsync(nil, "fx/plain", -1, function(e) answers[i] = e or false end) end
    local source = Velto.SceneObject()
    source:AddComponent(XEffect)
    for i = 1, 64 do
      source.name = "filler" .. i
      Manager.GenerateAsync(source, -1)
    end)");
  FramesUntil("#answers == 2");
  // The effect still plays and stops, but without a cache it isn't queued.
  Run("answers[1]:Stop(); assert(container.childCount == 0)");
}

TEST_F(PoolTest, NothingPilesUp) {
  Preload("'fx/spark'");
  const auto churn = [&](int rounds) {
    while (rounds-- > 0) {
      // Half of the effects are stopped by hand, and the others run out of their 0.05 seconds
      // during the next two frames, so both ways back are counted.
      Run(R"(local effects = {}
             for i = 1, 1000 do effects[i] = spawn("fx/spark", 0.05) end
             for i = 1, 500 do effects[i]:Stop() end)");
      Frames(2);
    }
    // Drops the references that dead Lua values still hold, which would otherwise count as live
    // objects.
    Run("collectgarbage()");
    Frames();
    return velto::CountSharedObjects();
  };
  // The first round builds up what the pool keeps and so sets the level. The 99,000 plays after it
  // may not add a single object.
  const std::size_t settled = churn(1);
  EXPECT_EQ(churn(99), settled);
}

TEST(PoolInThePlayerTest, AnEffectShowsAlsoWhenARestartCutItsFirstLoad) {
  PlayerRun game({{"assets/fx/glow.template", R"({"components": [{"class": "XEffect"},
                    {"class": "ParticleSystem", "startColor": "#00ff00", "startSpeed": 0,
                     "bursts": [[0, 30]], "shape": {"type": "Sphere", "radius": 0.2}}]})"},
                  {"scripts/main.lua", R"(function main()
    local restarted = GamePrefs.GetInt("restarted", 0) == 1
    GamePrefs.SetInt("restarted", 1)
    local camera = Velto.SceneObject("Camera"):AddComponent(Velto.Camera)
    camera.transform.position, camera.backgroundColor = Vector3(0, 0, -5), Color(0, 0, 0, 1)
    for _, x in ipairs{-2, 2} do
      XEffectManager.GenerateAsync(nil, Vector3(x, 0, 0), Quaternion.identity, "fx/glow", 5,
                                   function(effect) print(restarted, effect.gid) end)
    end
    if not restarted then return XRes.LoadScene("First") or true end
    Velto.SceneObject.Find("UI").transform:Find("Canvas").sceneObject:SetActive(false)
    Velto.StartTask(function()
      coroutine.yield(Velto.WaitForSeconds(0.5))
      Velto.Application.Quit()
    end)
    return true
  end)"}});
  const ProcessResult result = game.Play();
  // The first run would print false, so its cut requests are not answered. After the restart the
  // ids begin at 1 again.
  EXPECT_EQ(result.output, "true\t1\ntrue\t2\n");
  EXPECT_THAT(result.log, Not(HasSubstr("[error]")));
  const Screenshot screen = game.GetScreenshot();
  // The effects at x -2 and 2 appear 62 pixels to either side of the middle column, 160, which has
  // to stay dark.
  for (const int x : {98, 222}) {
    EXPECT_GT(screen.At(x, 90).g, 200);
    EXPECT_LT(screen.At(x, 90).r, 20);
  }
  EXPECT_LT(screen.At(160, 90).g, 20);
}

}  // namespace
