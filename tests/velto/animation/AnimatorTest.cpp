/*
 * Steps an Animator by hand and compares the log of events and state changes, and the pose of two
 * bones, with values worked out from the small clips defined first. Fighter bundles one spawned
 * object with its Listener and bones, and its Step advances the animator and returns what was
 * heard on the way. The animator is disabled in the template so that engine frames add no time of
 * their own. Each case spawns its own fighters.
 */
#include "AnimationFixture.h"
#include "velto/animation/AnimatorOverrideController.h"
#include "velto/core/Digest.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Idle lists its events out of time order on purpose, and one names a function that no component
// has. The skull's Euler track makes a full turn of 360 degrees, which a rotation blended along
// the short arc would lose. Hips rests at (9, 9, 9), a place no clip visits, so a bone returned to
// its rest pose is easy to recognise.
const FileSet kFiles = {
    {"idle.asset", R"({"class": "AnimationClip", "wrapMode": "Loop",
      "tracks": [{"path": "Hips", "times": [0, 1], "values": [0,0,0, 0,1,0]}],
      "events": [{"time": 1, "functionName": "Note", "stringParameter": "end"},
                 {"time": 0, "functionName": "Note", "stringParameter": "start"},
                 {"time": 0.3, "functionName": "Note", "stringParameter": "breath"},
                 {"time": 0.5, "functionName": "NobodyHasThis"}]})"},
    {"punch.asset", R"({"class": "AnimationClip",
      "tracks": [{"path": "Hips", "times": [0, 0.5], "values": [2,0,0, 2,0,5]},
                 {"path": "Hips/Skull", "property": "EulerAngles", "times": [0, 0.5],
                  "values": [0,0,0, 20,360,-40]}],
      "events": [{"time": 0.1, "functionName": "Note", "stringParameter": "hit", "intParameter": 7,
                  "objectParameter": "idle"},
                 {"time": 0.5, "functionName": "Note", "stringParameter": "done",
                  "objectParameter": {"class": "Avatar", "name": "inline"}}]})"},
    {"run.asset", R"({"class": "AnimationClip", "wrapMode": "Loop", "rootMotion": "Hips",
      "tracks": [{"path": "Hips", "times": [0, 2], "values": [0,0,0, 0,2,6]}]})"},
    {"ken.controller", R"({"class": "AnimatorController",
      "parameters": [{"name": "hit", "type": "Trigger"}, {"name": "pace", "defaultFloat": 0.1},
                     {"name": "combo", "type": "Int"}],
      "layers": [
        {"states": [
          {"name": "idle", "clip": "idle", "behaviours": [{"class": "StateSpy", "label": "idle"}],
           "transitions": [{"to": "run", "conditions": [["pace", "Greater", 0.1], ["combo", "Equals", 2]]}]},
          {"name": "punch", "tag": "attack", "clip": "punch", "transitions": [{"to": "idle"}],
           "behaviours": [{"class": "StateSpy", "label": "punch"}]},
          {"name": "run", "clip": "run"},
          {"name": "empty"}],
         "anyStateTransitions": [{"to": "punch", "duration": 0.2, "conditions": [["hit"]]}]},
        {"name": "Face", "weight": 0, "states": [{"name": "swell", "clip": {"tracks": [
          {"path": "Skull", "property": "Scale", "times": [0], "values": [3, 3, 3]}]}}]}]})"},
    {"ken.template", R"({"components": [{"class": "Listener"},
        {"class": "Animator", "enabled": false, "avatar": {"bones": {"Head": "Skull"}},
         "controller": {"class": "AnimatorOverrideController", "controller": "ken"}}],
      "children": [{"name": "model", "children": [{"name": "Hips", "position": [9, 9, 9],
        "children": [{"name": "Skull"}]}]}]})"}};

// Holds plain references, so it may only be used while the spawned object and its components
// exist. Members are initialised in the order they are declared, and `skull` is found through
// `hips`, so `hips` must stay declared before it.
struct Fighter {
  explicit Fighter(SceneObject& object)
      : animator(*object.GetComponent<Animator>()),
        listener(*object.GetComponent<Listener>()),
        hips(*object.GetTransform().Find("model/Hips")),
        skull(*hips.Find("Skull")) {}

  // Returns everything heard since the last Take, including calls caused by an Update made outside
  // Step.
  std::vector<std::string> Step(float seconds) {
    animator.Update(seconds);
    return listener.Take();
  }
  AnimatorStateInfo GetState() { return animator.GetCurrentAnimatorStateInfo(0); }

  Animator& animator;
  Listener& listener;
  Transform& hips;
  Transform& skull;
};

class AnimatorTest : public AnimationFixture {
 protected:
  void SetUp() override { AddResources(kFiles); }
};

TEST_F(AnimatorTest, EventsFireOnceEachAndInOrderHoweverTheTimeIsCut) {
  const std::vector<std::string> expected = {"+idle",  "start", "breath", "end",   "start",
                                             "breath", "end",   "start",  "breath"};
  // The same 2.3 seconds are cut into 1, 2, 23 and 230 steps. The last "breath" lies at 2 + 0.3,
  // right at the end, so rounding in small steps must neither lose it nor fire it twice. The
  // Update(0) after each step must add nothing.
  for (const int steps : {1, 2, 23, 230}) {
    Fighter ken(Spawn("ken"));
    for (int i = 0; i < steps; ++i) {
      ken.animator.Update(2.3f / static_cast<float>(steps));
      ken.animator.Update(0);
    }
    EXPECT_EQ(ken.listener.Take(), expected) << steps;
    EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(Vector3(0, 0.3f, 0)));
    // From 2.3 back to 1.9 the events come in reverse, beginning with the "breath" at the very
    // point where the animator stands.
    EXPECT_THAT(ken.Step(-0.4f), ElementsAre("breath", "start", "end"));
  }
}

TEST_F(AnimatorTest, ALongStepCrossesAnExitTimeAndItsRecordsOutliveIt) {
  Fighter ken(Spawn("ken"));
  // Play is called before the first step, so punch is entered directly and idle leaves no trace in
  // the log.
  ken.animator.Play("punch");
  EXPECT_THAT(ken.Step(0.1f), ElementsAre("+punch", "hit"));
  const Ref<AnimationEvent> hit = ken.listener.last;

  // The object written inline in the clip is checked while its event is being delivered, because
  // `last` moves on to later events within the same step.
  ken.listener.react = [&](const std::string& note) {
    if (note == "done") {
      EXPECT_EQ(ken.listener.last->objectParameter->GetName(), "inline");
    }
  };
  // Punch stands at 0.1 and ends at 0.5, so 0.4 of the 0.75 seconds finish it and 0.35 carry over
  // into idle, enough to pass "breath" at 0.3. Idle has no track for the skull, so it returns to
  // its rest rotation.
  EXPECT_THAT(ken.Step(0.75f), ElementsAre("done", "-punch", "+idle", "start", "breath"));
  EXPECT_NEAR(ken.GetState().normalizedTime, 0.35f, 1e-5f);
  EXPECT_THAT(ken.skull.GetLocalEulerAngles(), IsNear(Vector3(0)));

  // A frame goes by and the animator has moved on to another state, yet the record must still
  // describe the clip and state it was fired from.
  Frames();
  EXPECT_EQ(hit->intParameter, 7);
  EXPECT_EQ(hit->objectParameter->GetName(), "idle");
  EXPECT_EQ(hit->clip->GetName(), "punch");
  EXPECT_TRUE(hit->stateInfo.IsTag("attack"));
  EXPECT_EQ(hit->stateInfo.fullPathHash, Animator::StringToHash("Base Layer.punch"));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndFadesBlendWithoutAJump) {
  Fighter ken(Spawn("ken"));
  // `pace` has the default 0.1, and Greater is strict, so the transition to run stays shut
  // although `combo` already matches.
  ken.animator.SetInteger("combo", 2);
  ken.Step(0.25f);
  EXPECT_TRUE(ken.GetState().IsName("idle"));

  // The fade lasts 0.2 seconds, so 0.1 is half of it. Idle runs on from 0.25 to 0.35 and still
  // fires "breath". Taking the transition uses up the trigger, and until the fade ends idle
  // remains the current state and punch the next one.
  ken.animator.SetTrigger("hit");
  EXPECT_THAT(ken.Step(0.1f), ElementsAre("+punch", "breath", "hit"));
  EXPECT_FALSE(ken.animator.GetBool("hit"));
  EXPECT_TRUE(ken.GetState().IsName("idle"));
  EXPECT_TRUE(ken.animator.GetNextAnimatorStateInfo(0).IsName("punch"));
  EXPECT_FLOAT_EQ(ken.animator.GetNextAnimatorClipInfo(0)[0].weight, 0.5f);
  // The mean of idle at 0.35 seconds, (0, 0.35, 0), and punch at 0.1 seconds, (2, 0, 1).
  const Vector3 halfway(1, 0.175f, 0.5f);
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(halfway));

  // A new fade begun in the middle of another starts from the blended pose as it stands, so a step
  // of 0 must not move the hips. Idle is left at once, while punch plays on during the fade and
  // still fires "done".
  ken.animator.CrossFade("empty", 1);
  EXPECT_THAT(ken.Step(0), ElementsAre("-idle"));
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(halfway));
  EXPECT_THAT(ken.Step(1), ElementsAre("done", "-punch"));
  EXPECT_FALSE(ken.animator.IsInTransition(0));
  // The state now playing has no clip, so the hips go back to their rest position.
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(Vector3(9)));

  ken.animator.Play("idle");
  // Damping covers 0.1 / (0.3 + 0.1), a quarter, of the way from 0.1 to 1.1, which gives 0.35.
  // That opens the transition to run, and conditions are tested even in a step of 0.
  ken.animator.SetFloat("pace", 1.1f, 0.3f, 0.1f);
  EXPECT_FLOAT_EQ(ken.animator.GetFloat("pace"), 0.35f);
  ken.Step(0);
  EXPECT_TRUE(ken.GetState().IsName("run"));
}

TEST_F(AnimatorTest, PlayRestartsOnlyWithATimeAndALayerChangesOnlyWhatItMoves) {
  Fighter ken(Spawn("ken"));
  ken.Step(0.4f);
  // Playing the state that already runs, without giving a time, leaves it at 0.4. The face layer
  // at weight 0.5 takes the scale halfway from 1 to 3 and doesn't touch the hips, for which it has
  // no track.
  ken.animator.Play("idle");
  ken.animator.SetLayerWeight(ken.animator.GetLayerIndex("Face"), 0.5f);
  ken.Step(0);
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(Vector3(0, 0.4f, 0)));
  EXPECT_THAT(ken.skull.GetLocalScale(), IsNear(Vector3(2)));

  // With a time given, the state is left and entered again. It starts at 0.3, exactly on "breath",
  // and that event isn't fired.
  ken.animator.Play("idle", 0, 0.3f);
  EXPECT_THAT(ken.Step(0.1f), ElementsAre("-idle", "+idle"));

  // Rebind puts the bones back to their rest pose and the state back to its beginning.
  ken.animator.Rebind();
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(Vector3(9)));
  EXPECT_EQ(ken.GetState().normalizedTime, 0);
}

TEST_F(AnimatorTest, ACopiedOverrideControllerKeepsItsReplacementsAndTheAnimatorItsPlace) {
  Fighter ken(Spawn("ken"));
  // Both fighters come from the same template. The twin shows whether a change made for one leaks
  // into the other.
  Fighter twin(Spawn("ken"));
  EXPECT_THAT(twin.Step(0.5f), ElementsAre("+idle", "start", "breath"));
  EXPECT_THAT(ken.Step(0.5f), ElementsAre("+idle", "start", "breath"));

  // The clip is replaced after the copy has been handed to the animator, so the change has to
  // reach one that is already playing. It keeps its normalized time: half of idle becomes half of
  // punch, 0.25 seconds, which gives z = 2.5. No state is left or entered by this.
  const auto own = Cast<AnimatorOverrideController>(ken.animator.GetController()->Clone());
  ken.animator.SetController(own.Get());
  own->SetClip("idle", own->GetClip("punch"));
  EXPECT_THAT(ken.Step(0), IsEmpty());
  twin.Step(0);
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(Vector3(2, 0, 2.5f)));
  EXPECT_THAT(twin.hips.GetLocalPosition(), IsNear(Vector3(0, 0.5f, 0)));
  EXPECT_EQ(own->GetClipPairs()[0].overrideClip->GetName(), "punch");
  EXPECT_FALSE(own->GetClipPairs()[1].overrideClip);
}

TEST_F(AnimatorTest, WithoutAnAvatarItFiresEventsAndPosesNothing) {
  Fighter ken(Spawn("ken"));
  // The avatar maps Head to the bone named Skull. Hips isn't in the map and is found by its own
  // name. A bone that the model lacks, and the end marker LastBone, give null.
  EXPECT_EQ(ken.animator.GetBoneTransform(HumanoidBone::Head), &ken.skull);
  EXPECT_EQ(ken.animator.GetBoneTransform(HumanoidBone::Hips), &ken.hips);
  EXPECT_FALSE(ken.animator.GetBoneTransform(HumanoidBone::LeftFoot));
  EXPECT_FALSE(ken.animator.GetBoneTransform(HumanoidBone::LastBone));

  // Without an avatar, time and events go on as before, but no bone is written and none can be
  // looked up.
  ken.animator.SetAvatar(nullptr);
  EXPECT_THAT(ken.Step(0.3f), ElementsAre("+idle", "start", "breath"));
  EXPECT_EQ(ken.hips.GetLocalPosition(), Vector3(9));
  EXPECT_FALSE(ken.animator.GetBoneTransform(HumanoidBone::Head));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectAcrossLoopsUnlessAComponentTakesIt) {
  // A component that overrides OnRootMotion takes the movement over: the animator then offers its
  // delta and leaves the object in place.
  struct Taker : ScriptBehaviour {
    void OnRootMotion() override { taken += GetComponent<Animator>()->GetDeltaPosition(); }
    Vector3 taken;
  };
  Fighter ken(Spawn("ken"));
  Transform& root = ken.animator.GetTransform();
  // Turned by 90 degrees, forward is along x. The clip moves 6 units in 2 seconds, so 1.5 + 3.5
  // seconds are two and a half loops and 15 units. The forward part goes to the object, and the
  // hips keep only their height, 1 at the middle of a loop.
  root.SetEulerAngles({0, 90, 0});
  ken.animator.SetApplyingRootMotion(true);
  ken.animator.Play("run");
  ken.Step(1.5f);
  ken.Step(3.5f);
  EXPECT_THAT(root.GetPosition(), IsNear(Vector3(15, 0, 0)));
  EXPECT_THAT(ken.hips.GetLocalPosition(), IsNear(Vector3(0, 1, 0)));

  const Taker& taker = root.GetSceneObject().AddComponent<Taker>();
  // One more second is 3 units. They all go to the component, so the object is still at 15.
  ken.Step(1);
  EXPECT_THAT(taker.taken, IsNear(Vector3(3, 0, 0)));
  EXPECT_THAT(root.GetPosition(), IsNear(Vector3(15, 0, 0)));
}

TEST_F(AnimatorTest, ReceiversMayStepReplaceOrDestroyTheirAnimator) {
  Fighter ken(Spawn("ken"));
  // An Update made from a receiver waits until the running step has delivered its events, which is
  // why "breath" still precedes "-idle". Taking the controller away at "hit" doesn't cut off the
  // notes that remain in that step.
  ken.listener.react = [&](const std::string& note) {
    if (note == "hit") ken.animator.SetController(nullptr);
    if (note != "start") return;
    ken.animator.Play("punch");
    ken.animator.Update(0.5f);
  };
  EXPECT_THAT(ken.Step(0.3f), ElementsAre("+idle", "start", "breath", "-idle", "+punch", "hit",
                                          "done", "-punch", "+idle"));

  // After the receiver destroys the animator, no further events of the 5-second step arrive.
  Fighter doomed(Spawn("ken"));
  doomed.listener.react = [&](const auto&) { DestroyImmediate(&doomed.animator); };
  EXPECT_THAT(doomed.Step(5), ElementsAre("+idle", "start"));

  // Every event asks for another step that brings more events. The animator has to give up on the
  // waiting steps and say so in one error.
  Fighter endless(Spawn("ken"));
  endless.listener.react = [&](const auto&) { endless.animator.Update(1); };
  endless.Step(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped")));
  // A step of 1e30 seconds can't be played loop by loop, so the number of events it may fire is
  // bounded.
  EXPECT_LT(Fighter(Spawn("ken")).Step(1e30f).size(), 10'000u);
}

TEST_F(AnimatorTest, ThePosesAreTheSameBitsEverywhere) {
  Fighter ken(Spawn("ken"));
  std::uint32_t sum = 0;
  // The checksum runs over the raw bytes of the skull's world matrix in 100 steps, each sum
  // continuing from the last, so a difference in the lowest bit of any float changes the result.
  // The regular triggers bring fades and layered bones into it. A deliberate change to the pose
  // arithmetic needs a new number here.
  for (int step = 0; step < 100; ++step) {
    if (step % 19 == 5) ken.animator.SetTrigger("hit");
    ken.Step(0.033f);
    const Matrix4x4& pose = ken.skull.GetLocalToWorld();
    sum = Crc32({reinterpret_cast<const std::uint8_t*>(&pose), sizeof pose}, sum);
  }
  EXPECT_EQ(sum, 4131421290u);

  // Each Euler angle is interpolated on its own: 0.7 of (20, 360, -40) is (14, 252, -28).
  ken.animator.Play("punch", 0, 0.7f);
  ken.Step(0);
  EXPECT_LT(Angle(ken.skull.GetLocalRotation(), FromEuler({14, 252, -28})), 0.1f);
}

TEST_F(AnimatorTest, TheEngineStepsItOnlyWhileItIsEnabledAndDeactivationResetsIt) {
  Fighter ken(Spawn("ken"));
  // While the component is disabled, frames must not advance it. The run clip lasts 2 seconds and
  // the speed is 2, so once enabled its normalized time grows by exactly the frame time.
  ken.animator.Play("run", 0, 0.5f);
  ken.animator.SetSpeed(2);
  Frames(3);
  EXPECT_EQ(ken.GetState().normalizedTime, 0.5f);

  ken.animator.SetEnabled(true);
  Frames();
  EXPECT_FLOAT_EQ(ken.GetState().normalizedTime, 0.5f + Time::GetDeltaTime());
  // Disabling and enabling the component keeps the state. Deactivating its object resets the
  // animator to the first state.
  ken.animator.SetEnabled(false);
  ken.animator.SetEnabled(true);
  EXPECT_TRUE(ken.GetState().IsName("run"));

  ken.animator.GetSceneObject().SetActive(false);
  ken.animator.GetSceneObject().SetActive(true);
  EXPECT_TRUE(ken.GetState().IsName("idle"));
}

// Each entry is the rest of a JSON object after its "class" key, paired with words the error must
// contain. Two times need two triples, so three numbers fall short of six. The load has to return
// null and log a single error that also names the file.
TEST_F(AnimatorTest, AMistakeInAFileIsNamedAndNothingLoads) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {R"("AnimationClip", "tracks": [{"times": [0, 1], "values": [1, 2, 3]}])", "need 6 values"},
      {R"("AnimationClip", "tracks": [{"times": [1, 0], "values": [0,0,0,0,0,0]}])", "in order"},
      {R"("AnimationClip", "source": "run", "rootMotion": "Toe")", "Toe"},
      {R"("AnimatorController", "layers": [{}])", "no states"},
      {R"("AnimatorController", "layers": [{"states": [{"name": "a"}, {"name": "a"}]}])", "twice"},
      {R"("AnimatorController", "layers": [{"states": [{"name": "a", "transitions": [["b"]]}]}])",
       "no state \"b\""}};
  int number = 0;
  for (const auto& [json, complaint] : kMistakes) {
    const std::string path = Format("bad{0}.asset", ++number);
    AddResources({{path, std::string(R"({"class": )") + json + "}"}});
    EXPECT_FALSE(Resources::Load<Object>(path));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(path), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace velto
