/*
 * Steps a pair of animators from Lua, one that carries the events and one that poses the avatar,
 * and checks which commands and time steps reach each. SetUp registers the controller, clip and
 * puppet before it instantiates the puppet, which needs them. The tests compare the two normalized
 * times, or read the height of the fist bone as a sign of the avatar's pose.
 */
#include "battle/fighter/FighterFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds the pair `both`, and `phases()`, the normalized times of its event and avatar animators.
class AnimatorPairTest : public FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    // The rise clip lifts the fist from 0 to 4 in one second, so its height is four times the
    // avatar's phase.
    AddResources({{"moves.controller", R"({"class": "AnimatorController",
                     "parameters": [{"name": "pace", "type": "Float"}, {"name": "go", "type": "Trigger"}],
                     "layers": [{"states": [
                       {"name": "Idle", "clip": "idle",
                        "transitions": [{"to": "Rise", "duration": 0, "conditions": [["go"]]}]},
                       {"name": "Walk", "clip": "walk"}, {"name": "Rise", "clip": "rise"}]}]})"},
                  {"rise.asset", R"({"class": "AnimationClip",
                     "tracks": [{"path": "fist", "times": [0, 1], "values": [0, 0, 0, 0, 4, 0]}]})"},
                  {"puppet.template", R"({"components": [
                     {"class": "Animator", "avatar": {"bones": {"RightHand": "fist"}},
                      "controller": {"class": "AnimatorOverrideController", "controller": "moves"}},
                     {"class": "SyncAnimatorSmoothComponent"}],
                     "children": [{"name": "model", "children": [{"name": "fist"}]}]})"}});
    Run(R"(both, hash = pair(Velto.Object.Instantiate(load('puppet'))), SyncAnimatorSmoothComponent.StringToHash
           function phases()
             return { both:GetCurrentAnimatorStateInfo(0).normalizedTime,
                      both:GetAvatarAnimator():GetCurrentAnimatorStateInfo(0).normalizedTime }
           end)");
  }
};

TEST_F(AnimatorPairTest, EachAnimatorMovesOnlyByItsOwnStepsAndOnlyTheAvatarPoses) {
  Frames(3);
  // Update leaves the fist at 0, and UpdateAvatar then gives 4 * 0.25 = 1. PlaySync takes the
  // avatar to the event animator's 0.5, where a step of 0 is enough to pose it at 2.
  Run(R"(expectEqual(phases(), { 0, 0 })
         local fist = both.transform:Find('model/fist')
         both:Play('Rise'); both:Update(0.5)
         expectNear(fist.position.y, 0)
         both:UpdateAvatar(0.25)
         expectNear(phases(), { 0.5, 0.25 }); expectNear(fist.position.y, 1)
         both:PlaySync(0); both:UpdateAvatar(0)
         expectNear(fist.position.y, 2)
         both:SetAutoUpdate(true))");
  Frames();
  Run("assert(phases()[1] > 0.5); expectNear(phases()[2], phases()[1])");
}

TEST_F(AnimatorPairTest, CommandsReachBothByNameOrHash) {
  // During the fade the state hashes already name the target. Walk starts at 0.5 and runs for 0.1
  // and then 0.2 * 2 seconds; the expected 0.75 counts that half second as a quarter of the clip.
  Run(R"(local function advance(seconds) both:Update(seconds); both:UpdateAvatar(seconds) end
         local function targets() return { both:GetEventStateHash(0), both:GetAvatarStateHash(0) } end
         both:SetFloat(hash 'pace', 3)
         expectEqual({ both:GetFloat('pace'), both:GetAvatarAnimator():GetFloat('pace') }, { 3, 3 })
         both:SetTrigger('go'); advance(0.1)
         expectEqual(targets(), { hash 'Rise', hash 'Rise' })
         both:CrossFade('Walk', 0.2, 0, 0.5); advance(0.1)
         assert(both:IsInTransition(0))
         expectEqual(targets(), { hash 'Walk', hash 'Walk' })
         both.speed = 2; advance(0.2)
         expectNear(phases(), { 0.75, 0.75 }))");
}

TEST_F(AnimatorPairTest, AFailedPairIgnoresCommandsAndRefusesQueries) {
  Run(R"(for _, hasAnimator in ipairs{ false, true } do
           local object = Velto.SceneObject('broken')
           if hasAnimator then object:AddComponent(Velto.Animator) end
           local broken = object:AddComponent(SyncAnimatorSmoothComponent)
           broken:Update(1); broken:UpdateAvatar(1); broken:SetAutoUpdate(true)
           expectError('no event animator', broken.GetEventStateHash, broken, 0)
           expectError('no event animator', broken.PlaySync, broken, 0)
         end)");
  Frames();
  // The errors come in loop order, one for each object, so the ignored commands and the frame with
  // auto update must log nothing.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find base logic animator"),
                                        HasSubstr("Can't find hero model")));
}

}  // namespace
