/*
 * Checks particle systems by what can be seen of them: how many particles live, where they are,
 * how they look, and how calls on one system reach its children. Most tests hand Spawn the
 * system's JSON fields, which it turns into a template and instantiates, then advance the result
 * with Update, Simulate or engine frames. The shape test does without a system and draws rays from
 * the shapes themselves.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "support/TestFiles.h"
#include "velto/assets/Resources.h"
#include "velto/core/Ray.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/graphics/Texture2D.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/particles/ParticleSystemRenderer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // `fields` is the system's stored form, without its braces.
  ParticleSystem& Spawn(const std::string& fields, Transform* parent = nullptr) {
    const std::string path = Format("effect{0}.template", ++made_);
    AddResources({{path, R"({"components": [{"class": "ParticleSystem", )" + fields + "}]}"}});
    return *Instantiate(*Resources::Load<SceneObject>(path), parent).GetComponent<ParticleSystem>();
  }

  // Needs at least one living particle, as index 0 is read unchecked.
  static Vector3 WorldPositionOfOldest(const ParticleSystem& system) {
    return MultiplyPoint3x4(system.GetSimulationToWorld(), system.GetParticles()[0].GetPosition());
  }

 private:
  int made_ = 0;
};

TEST_F(ParticleSystemTest, RateBurstsDelayAndLimitGiveTheSameCountsAtAnyStep) {
  // The default lifetime outlasts two seconds, so births alone set most counts. 10.2 a second
  // makes 20.4, thus 20, clear of a whole number that rounding could tip. A lifetime of 1 leaves
  // births 11 to 20, the k-th being at k / 10.2 seconds. Bursts repeat with the 0.6 second loop: 5
  // at 0, 0.6, 1.2 and 1.8 and 1 at 0.5, 1.1 and 1.7 make 23.
  const std::pair<const char*, int> kAfterTwoSeconds[] = {
      {R"("emissionRate": 10.2)", 20},
      {R"("emissionRate": 10.2, "startDelay": 0.5)", 15},
      {R"("emissionRate": 10.2, "playbackSpeed": 2)", 40},
      {R"("emissionRate": 10.2, "startLifetime": 1)", 10},
      {R"("emissionRate": 10.2, "duration": 1, "loop": false)", 10},
      {R"("emissionRate": 1e30, "maxParticles": 7)", 7},
      {R"("emissionRate": 0, "duration": 0.6, "bursts": [[0, 5], [0.5, 1]])", 23},
      {R"("enableEmission": false, "bursts": [[0, 5]])", 0}};
  for (const auto& [fields, count] : kAfterTwoSeconds) {
    for (const int steps : {1, 7, 120}) {
      ParticleSystem& system = Spawn(fields);
      for (int i = 0; i < steps; ++i) system.Update(2.0f / static_cast<float>(steps));
      EXPECT_EQ(system.GetParticleCount(), count) << fields << " in " << steps;
    }
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFollowTheirEmitterOnlyInLocalSpace) {
  for (const std::string space : {"Local", "World"}) {
    ParticleSystem& system = Spawn(R"("simulationSpace": ")" + space + R"(", "emissionRate": 0,
      "shape": {"angle": 0}, "startSpeed": 2, "gravityModifier": 1)");
    Transform& emitter = system.GetTransform();
    emitter.SetEulerAngles({-45, 90, 0});
    // Only the sign of the scale counts for the speed: forward, pitched and turned, is (0.707,
    // 0.707, 0), which the mirrored z reverses to (-1.414, -1.414, 0) at speed 2.
    emitter.SetLocalScale({3, 3, -3});
    system.Emit(1);
    system.Update(1);
    emitter.SetPosition({0, 0, 10});
    // Gravity adds -9.81 / 2 = -4.905 even in a single one-second step, where moving by the final
    // speed would give -9.81.
    const Vector3 expected(-1.4142f, -1.4142f - 4.905f, space == "Local" ? 10 : 0);
    EXPECT_LT(Distance(WorldPositionOfOldest(system), expected), 1e-3f) << space;
  }
}

TEST_F(ParticleSystemTest, CurvesScaleSpeedGravitySizeAndColourOverLife) {
  ParticleSystem& system = Spawn(R"("emissionRate": 0, "bursts": [[0, 1]], "shape": {"angle": 0},
    "startLifetime": 2, "startSpeed": 1, "startSize": 4, "startColor": [1, 1, 0],
    "gravityModifier": 1, "gravityOverLife": [[0, 0]], "speedOverLife": [[0, 3]],
    "sizeOverLife": [[0, 1], [1, 0]], "colorOverLife": [[1, [1, 0, 1, 0]], [0.25, "white"]])");
  // At age 1 of 2 the size curve gives 4 * 0.5 = 2. Half of life is a third of the way from the
  // white key at 0.25 to the key at 1, which stand out of order: (1, 2/3, 1, 2/3), times the
  // yellow start colour, is (255, 170, 0, 170).
  system.Update(1);
  const auto [size, color] = system.GetLook(system.GetParticles()[0]);
  EXPECT_LT(Distance(WorldPositionOfOldest(system), Vector3(0, 0, 3)), 1e-3f);
  EXPECT_NEAR(size, 2, 1e-3f);
  EXPECT_EQ(color, Color32(255, 170, 0, 170));
}

TEST_F(ParticleSystemTest, EachShapeEmitsFromWithinItselfAndAlongItsDirections) {
  using enum ParticleShapeType;
  const std::pair<ParticleShape, bool (*)(const Ray&)> kShapes[] = {
      {{Cone, 2, 30},
       [](const Ray& r) {
         return Magnitude(r.origin) <= 2 && Angle(r.direction, kForward) < 30.1f;
       }},
      {{.type = Sphere, .radius = 2, .fromEdge = true},
       [](const Ray& r) { return Distance(r.origin, r.direction * 2.0f) < 1e-4f; }},
      {{Hemisphere, 2},
       [](const Ray& r) { return Magnitude(r.origin) <= 2 && r.direction.z >= 0; }},
      {{Circle, 2}, [](const Ray& r) { return Magnitude(r.origin) <= 2 && r.direction.z == 0; }},
      {{.type = Box, .size = {4, 0, 0}},
       [](const Ray& r) { return Magnitude(r.origin) <= 2 && r.direction == kForward; }}};
  Random random;
  for (const auto& [shape, holds] : kShapes) {
    float farthest = 0;
    for (int i = 0; i < 200; ++i) {
      const Ray ray = shape.Pick(random);
      ASSERT_TRUE(holds(ray) && Approximately(Magnitude(ray.direction), 1)) << NameOf(shape.type);
      farthest = std::max(farthest, Magnitude(ray.origin));
    }
    // Guards against a shape that stays within its bounds by emitting only near its centre.
    EXPECT_GT(farthest, 1.8f);
  }
}

TEST_F(ParticleSystemTest, PlayPauseStopAndSimulateReachTheChildrenToo) {
  ParticleSystem& root = Spawn(R"("loop": false, "duration": 0.1, "startLifetime": 0.2,
                                  "emissionRate": 0, "bursts": [[0, 4]])");
  ParticleSystem& child =
      Spawn(R"("startLifetime": 0.5, "emissionRate": 100)", &root.GetTransform());
  Frames(2);
  root.Pause();
  const float pausedAt = child.GetTime();
  Frames(30);
  root.Play();
  EXPECT_EQ(root.GetParticleCount(), 4);
  EXPECT_EQ(child.GetTime(), pausedAt);

  Frames(30);
  EXPECT_TRUE(root.IsStopped() && !root.HasLife(false) && root.HasLife());
  // Stopping ends emission, while particles already out live on for up to 0.5 seconds.
  root.Stop();
  EXPECT_TRUE(child.IsStopped() && child.GetParticleCount() > 0);
  Frames(31);
  EXPECT_FALSE(root.HasLife());

  root.Simulate(0.15f);
  EXPECT_TRUE(root.GetParticleCount() == 4 && child.IsPaused());
  // Continues alone from 0.15 to 0.25 seconds, past the death of the burst's particles at 0.2.
  root.Simulate(0.1f, false, false);
  root.Play(false);
  EXPECT_TRUE(root.IsStopped()) << "going on after the end begins no new run";

  root.GetSceneObject().SetActive(false);
  root.GetSceneObject().SetActive(true);
  EXPECT_TRUE(child.GetParticleCount() == 0 && root.IsPlaying());
}

TEST_F(ParticleSystemTest, ASeedRepeatsARunAndTheGamesRandomNumbersAreLeftAlone) {
  Random::Shared().Seed(5);
  ParticleSystem& system = Spawn(R"("randomSeed": 3, "speedVariation": 1)");
  system.Simulate(1);
  const Vector3 first = WorldPositionOfOldest(system);
  system.Simulate(1);
  // Simulate restarts by default, and the seed brings back the same random speeds.
  EXPECT_EQ(WorldPositionOfOldest(system), first);
  EXPECT_EQ(Random::Shared().Next(), Random(5).Next());
}

TEST_F(ParticleSystemTest, ACameraSeesThemFaceOnWhereTheyAreEvenWithTheEmitterOutOfSight) {
  constexpr int kSize = 64;
  ParticleSystem& system = Spawn(R"("simulationSpace": "World", "emissionRate": 0, "startSpeed": 0,
                                    "startSize": 4, "startColor": "red")");
  system.GetTransform().SetPosition({0, 2.5f, 0});
  system.Emit(1);
  system.GetTransform().SetPosition({0, 100, 0});

  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.GetTransform().SetPosition({10, 0, 0});
  camera.GetTransform().LookAt({0, 0, 0});
  camera.SetOrthographic(true);
  camera.SetBackgroundColor(Color::Black());
  const Ref<RenderTexture> target = Make<RenderTexture>(kSize, kSize);
  camera.SetTargetTexture(target.Get());
  camera.Render();

  const Ref<Texture2D> picture = Make<Texture2D>(kSize, kSize);
  RenderTexture::SetActive(target.Get());
  picture->ReadPixels({0, 0, kSize, kSize}, 0, 0);
  // At 16 pixels for 2.5 units, column 38 lies about 1 unit from the centre of a particle with
  // radius 2, where it has faded by half. Row 16 would be red if the picture were upside down.
  EXPECT_GT(picture->GetPixel(32, 48).r, 0.9f);
  EXPECT_EQ(picture->GetPixel(32, 48).g, 0);
  EXPECT_NEAR(picture->GetPixel(38, 48).r, 0.5f, 0.1f);
  EXPECT_EQ(picture->GetPixel(32, 16).r, 0);
}

}  // namespace
}  // namespace velto
