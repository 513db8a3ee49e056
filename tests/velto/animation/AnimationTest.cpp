/*
 * Checks the legacy Animation player on a door whose clip slides it 4 units along x in 2 seconds,
 * with an event at 0.5 and another at the end. Poses are read from the door's transform and events
 * from its Listener. The last case leaves the player out and samples clips directly, to pin down
 * how values between keys are computed.
 */
#include "AnimationFixture.h"
#include "velto/animation/Animation.h"

namespace velto {
namespace {

using testing::ElementsAre;

class AnimationTest : public AnimationFixture {
 protected:
  void SetUp() override {
    AddResources({{"door.template", R"({"components": [{"class": "Listener"}, {"class": "Animation",
      "clip": {"name": "open", "tracks": [{"times": [0, 2], "values": [0,0,0, 4,0,0]}],
               "events": [{"time": 0.5, "functionName": "Note", "stringParameter": "creak"},
                          {"time": 2, "functionName": "Note", "stringParameter": "bang"}]},
      "clips": [{"name": "up", "wrapMode": "Loop", "tracks": [{"times": [0], "values": [0,8,0]}]}]
    }]})"}});
    door = &Spawn("door");
    player = door->GetComponent<Animation>();
  }

  Vector3 GetPosition() const { return door->GetTransform().GetPosition(); }

  Handle<SceneObject> door;
  Handle<Animation> player;
};

// All cases step 3.75 seconds at once through the 2-second clip. Loop is then 1.75 into its second
// round, at 3.5, and has passed the first event again but not the last. PingPong is 1.75 into the
// way back, at 0.25 seconds and x = 0.5, so it has met "creak" a second time from the other side.
TEST_F(AnimationTest, EachWrapModeDecidesThePoseTheEventsAndTheEnd) {
  const struct {
    WrapMode mode;
    float x;
    bool playsOn;
    std::vector<std::string> events;
  } kCases[] = {{WrapMode::Default, 4, false, {"creak", "bang"}},
                {WrapMode::ClampForever, 4, true, {"creak", "bang"}},
                {WrapMode::Loop, 3.5f, true, {"creak", "bang", "creak"}},
                {WrapMode::PingPong, 0.5f, true, {"creak", "bang", "creak"}}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(NameOf(each.mode));
    // Switching the object off and on makes the player start over, so no case inherits time from
    // the one before.
    door->SetActive(false);
    door->SetActive(true);
    player->SetWrapMode(each.mode);
    player->Update(3.75f);
    EXPECT_FLOAT_EQ(GetPosition().x, each.x);
    EXPECT_EQ(player->IsPlaying(), each.playsOn);
    EXPECT_EQ(door->GetComponent<Listener>()->Take(), each.events);
  }
}

TEST_F(AnimationTest, StatesCanBePausedFadedAndScrubbed) {
  AnimationState& open = *player->GetDefaultState();
  // Speed 0 freezes the state, so the frames only pose it. A quarter of the clip is 0.5 seconds,
  // exactly where "creak" lies, yet being placed there fires nothing, as the empty log at the end
  // shows.
  open.SetSpeed(0);
  open.SetNormalizedTime(0.25f);
  Frames(2);
  EXPECT_THAT(GetPosition(), IsNear(Vector3(1, 0, 0)));

  // A quarter into the fade the pose is three quarters of x = 1 and one quarter of y = 8. Asking
  // for an unknown clip returns false and must not disturb that fade.
  EXPECT_TRUE(player->CrossFade("up", 1));
  EXPECT_FALSE(player->Play("shut"));
  player->Update(0.25f);
  EXPECT_THAT(GetPosition(), IsNear(Vector3(0.75f, 2, 0)));
  player->Update(1);
  EXPECT_TRUE(player->IsPlaying("up") && !open.IsEnabled());

  player->Stop();
  // A time past the end is held at the last key, so 7 gives x = 4 and not a wrapped value. Sample
  // poses the door although the player is stopped.
  open.SetNormalizedTime(7);
  player->Sample();
  EXPECT_THAT(GetPosition(), IsNear(Vector3(4, 0, 0)));
  EXPECT_THAT(door->GetComponent<Listener>()->Take(), ElementsAre());
}

TEST_F(AnimationTest, KeysStepCurveAndTurnEvenlyAlongTheShorterArc) {
  // Each call poses the door with a new clip of one track. The reference returned is always the
  // door's transform, so it has to be read before the next sample.
  const auto sample = [&](const AnimationTrack& track, float time) -> Transform& {
    const Ref<AnimationClip> clip = Make<AnimationClip>();
    clip->SetTracks({track});
    clip->Sample(*door, time);
    return door->GetTransform();
  };
  using enum TrackInterpolation;
  // A step track keeps the last key's value until the next key is reached, and before the first
  // key it gives the first value.
  const AnimationTrack step{.interpolation = Step, .times = {1, 3}, .values = {1, 0, 0, 5, 0, 0}};
  EXPECT_EQ(sample(step, 0).GetPosition().x, 1);
  EXPECT_EQ(sample(step, 2.9f).GetPosition().x, 1);
  EXPECT_EQ(sample(step, 3).GetPosition().x, 5);

  // Cubic keys hold nine numbers: slope in, value and slope out. These describe x = t * t * t,
  // with values 1 and 27 and slopes 3 and 27 per second at 1 and 3, so time 2 must give 8.
  const AnimationTrack cube{.interpolation = Cubic,
                            .times = {1, 3},
                            .values = {0, 0, 0, 1, 0, 0, 3, 0, 0, 27, 0, 0, 27, 0, 0, 0, 0, 0}};
  EXPECT_FLOAT_EQ(sample(cube, 2).GetPosition().x, 8);

  // Negating a quaternion leaves its rotation as it was but puts it on the far side for blending,
  // and the first key isn't of unit length. The turn must still take the shorter arc at even
  // speed, so the angle is 170 times t.
  const Quaternion end = -AngleAxis(170, kUp);
  const AnimationTrack turn{.property = TrackProperty::Rotation,
                            .times = {0, 1},
                            .values = {0, 0, 0, 2, end.x, end.y, end.z, end.w}};
  for (const float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
    EXPECT_NEAR(sample(turn, t).GetEulerAngles().y, 170 * t, 0.05f);
  }
}

}  // namespace
}  // namespace velto
