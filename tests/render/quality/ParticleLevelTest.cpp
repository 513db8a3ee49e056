/*
 * Checks how particle effects follow the quality in force: refused, tuned to fixed values, or
 * tuned by their height. A profile is forced on RenderLevelManager first, then the effect is
 * created from a template and, after some frames, its state is read through Lua. A quality of 0, 1
 * or 2 is also the index into a tuner's lists, and -1 refuses the effect. The last test replays a
 * pooled effect that has lost a refused child.
 */
#include "render/effects/EffectTest.h"
#include "render/quality/RenderLevelManager.h"
#include "support/LuaTest.h"

namespace {

using namespace velto;

// A spark that refuses Med, with a child that has no tuner, a capped count and a size that grows
// with its height.
constexpr const char* kSpark = R"({"name": "Spark", "components": [
  {"class": "ParticleSystem", "playAutomatically": true},
  {"class": "ParticleLevelWrap", "IsQualitysEnabled": [true, false, true], "Conditions": [
    {"parameter": "MaxParticles", "tunings": [{"constant": -3}, {"constant": 7.9}, {"constant": 7.9}]},
    {"parameter": "StartingSize", "trigger": "Height", "tunings": [{}, {},
      {"tuningType": "Curve", "minX": 0, "maxX": 10, "minY": 0, "maxY": 10}]}]}],
  "children": [{"name": "Glow"%s}]})";

// A test may call Start several times; the Lua globals `spark` and `particles` then refer to the
// latest spark.
class ParticleLevelTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // The manager is shared between tests, so a profile forced earlier could carry over.
    RenderLevelManager::ResetForTests();
  }

  // Starts a spark at that particle quality; the child carries a tuner too when asked.
  void Start(int quality, bool tunedChild) {
    std::string spark = kSpark;
    // Filled in by replacing, as Format would take the JSON's single braces for its own.
    spark.replace(spark.find("%s"), 2,
                  tunedChild ? R"(, "components": [{"class": "ParticleLevelWrap",
                                 "IsQualitysEnabled": [true, false, true]}])"
                             : "");
    AddResources({{"fx/spark.template", spark}});
    // The quality is set before the spark is made, and the height before the first frame, so that
    // the tuner finds both.
    Run(Format(R"(local p = RenderLevelInfoObject.EnvironmentInfo()
                  p:SetDefaults()
                  p.particleQuality = {0}
                  RenderLevelManager.Instance:ForceApplyEnviromentSettings(p)
                  spark = Velto.Object.Instantiate(Velto.Resources.Load('fx/spark'))
                  spark.transform.position = Vector3(0, 5, 0)
                  particles = spark:GetComponent(Velto.ParticleSystem))",
               quality));
    Frames(2);
  }
};

TEST_F(ParticleLevelTest, ARefusedEffectGoesUnlessAChildMustStay) {
  Start(1, true);
  // Touching a destroyed object raises a Lua error, which pcall turns into false.
  EXPECT_FALSE(Eval<bool>("(pcall(function() return spark.name end))")) << "destroyed";

  Start(1, false);
  // The child without a tuner keeps the object alive, so the refused system is only paused, with
  // its emission off.
  EXPECT_TRUE(Eval<bool>("particles.isPaused"));
  EXPECT_FALSE(Eval<bool>("particles.enableEmission"));
  EXPECT_TRUE(Eval<bool>("spark.transform:Find('Glow') ~= nil"));

  Start(-1, false);
  EXPECT_TRUE(Eval<bool>("particles.isPaused")) << "Off refuses everything";
}

TEST_F(ParticleLevelTest, AnAllowedEffectIsTunedOnceOrByItsHeight) {
  Start(2, false);
  // Index 2 holds the constant 7.9, cut to 7; the curve maps heights 0 to 10 onto sizes 0 to 10,
  // so height 5 gives 5.
  EXPECT_EQ(Eval<int>("particles.maxParticles"), 7);
  EXPECT_NEAR(Eval<float>("particles.startSize"), 5, 1e-4);
  // The count has no height trigger of its own, yet the 50 written here must be overwritten in the
  // next frame.
  Run("particles.maxParticles = 50 spark.transform.position = Vector3(0, 2, 0)");
  Frames();
  EXPECT_EQ(Eval<int>("particles.maxParticles"), 7) << "a height tuning keeps it all running";
  EXPECT_NEAR(Eval<float>("particles.startSize"), 2, 1e-4);

  Start(0, false);
  EXPECT_EQ(Eval<int>("particles.maxParticles"), 0) << "a negative count is none";
}

// A pooled effect whose tuner removed one of its parts plays on without it, every time.
TEST_F(EffectTest, APooledEffectCarriesOnWithoutThePartItsTunerRemoved) {
  // This test runs on EffectTest, so the reset in ParticleLevelTest's SetUp does not cover it.
  RenderLevelManager::ResetForTests();
  AddResources({{"fx/sparkle.template", R"({"components": [
    {"class": "XEffect"},
    {"class": "ParticleSystem", "loop": false, "duration": 0.1, "bursts": [[0, 5]],
     "startLifetime": 0.5}],
    "children": [{"name": "Glow", "components": [
      {"class": "ParticleSystem", "loop": false, "duration": 0.1, "startLifetime": 0.5},
      {"class": "ParticleLevelWrap", "IsQualitysEnabled": [true, false, true]}]}]})"}});
  Run(R"(local p = RenderLevelInfoObject.EnvironmentInfo()
         p:SetDefaults()
         p.particleQuality = 1
         RenderLevelManager.Instance:ForceApplyEnviromentSettings(p))");
  Preload(R"("fx/sparkle")");
  Run("first = listen(spawn('fx/sparkle', 5))");
  for (int play = 0; play < 3; ++play) {
    // The pool must hand back the same object, so Glow is already gone when the second and third
    // plays begin.
    if (play > 0) Run("assert(spawn('fx/sparkle', 5) == first)");
    FramesUntil("not first.sceneObject.activeSelf");
    EXPECT_THAT(TakePrints(), testing::Contains("FINISHED")) << play;
    EXPECT_FALSE(Eval<bool>("first.transform:Find('Glow') ~= nil")) << play;
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
