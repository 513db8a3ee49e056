/*
 * Plays an "Act" state full of animation events on models shown in a window or a dialog, and
 * counts the effects and sounds that result. SetUp defines the events and templates, adds Lua
 * helpers and waits until the effects are preloaded. A test shows a model, calls act() and
 * compares the three counts, then changes the state or disables the model to see what ends. Two
 * more tests cover a model without its data and the height of a fighter's shadow.
 */
#include "battle/fighter/FighterFixture.h"
#include "render/lighting/SolidShadow.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds `show(path, class)`, and `act(model)`, which gives the sparks, flares and sounds of "Act".
class CharactersTest : public FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    const std::string effect = R"({"components": [{"class": "XEffect"}]})";
    // Each event ends in a comma so that several can be strung together, and the list must
    // therefore close with one that has none. The doubled braces are Format's escape for single
    // ones.
    const auto effectEvent = [](const char* receiver, int integer, const char* file, bool isBoss) {
      return velto::Format(R"({{"time": 0.3, "functionName": "{0}", "intParameter": {1},
        "floatParameter": 50, "objectParameter": {{"class": "XEffectConfig",
        "effectFiles": ["{2}"], "isBoss": {3}}}}},)",
                           receiver, integer, file, isBoss ? "true" : "false");
    };
    // The events share the time 0.3, so one step of 0.5 passes them together. Among them are an
    // effect without a config and a sound event whose object is the body box, and neither may add
    // to the counts.
    SetActEvents(effectEvent("OnAnimationEffect", 0, "spark", false) +
                 effectEvent("OnAnimationEffect", 100, "spark", false) +
                 effectEvent("OnAnimationEffectPve", 0, "flare", true) +
                 effectEvent("OnAnimationEffectPve", 0, "flare", false) + R"(
      {"time": 0.3, "functionName": "OnAnimationEffect"},
      {"time": 0.3, "functionName": "OnAnimationBodyBox", "objectParameter": "body"},
      {"time": 0.3, "functionName": "OnAnimationSound", "objectParameter": "body"},
      {"time": 0.3, "functionName": "OnAnimationSound", "objectParameter": "shout"})");
    AddResources(
        {{"spark.template", effect},
         {"flare.template", effect},
         {"shout.template", R"({"components": [{"class": "XAudio", "delaySecond": 99}]})"},
         {"model.template", R"({"components": [{"class": "AliveData"}, {"class": "Animator",
                     "controller": {"class": "AnimatorOverrideController", "controller": "states"}}]})"},
         {"window.template", R"({"extends": "model", "components": [{"class": "SimpleAlive"}]})"},
         {"dialog.template", R"({"extends": "model", "components": [{"class": "DialogAlive"}]})"}});
    // playing() knows just the paths 'spark' and 'flare'; another effect under the model would
    // fail on a nil count. With no seconds given, enter() updates by 0, which makes the state
    // current without reaching the events at 0.3.
    Run(R"(function show(path, class) return Velto.Object.Instantiate(load(path)):GetComponent(class) end
           function enter(model, state, seconds)
             model:GetComponent(Velto.Animator):Play(state, 0, 0)
             model:GetComponent(Velto.Animator):Update(seconds or 0)
           end
           function playing(model)
             local counts = { spark = 0, flare = 0 }
             for _, effect in ipairs(model.sceneObject:GetComponentsInChildren(XEffectComponent)) do
               counts[effect.resPath] = counts[effect.resPath] + 1
             end
             return { counts.spark, counts.flare, #model.sceneObject:GetComponentsInChildren(XAudioComponent) }
           end
           function act(model) enter(model, 'Act', 0.5); return playing(model) end
           XEffectManager.Instance:PreloadEffectPrefabs({ 'spark', 'flare' }, function() loaded = true end))");
    // act() counts in the same call that fires the events, so the effects must be loaded
    // beforehand.
    FramesUntil("loaded");
  }
};

TEST_F(CharactersTest, AModelInAWindowEndsItsEffectsAndSoundsWithTheirStateOrWhenDisabled) {
  // Two models from one template must not share a controller. With isUIPlay set, both sparks play
  // instead of one; the flares stay out either way.
  Run(R"(quiet, loud = show('window', SimpleAlive), show('window', SimpleAlive)
         assert(quiet.loadDone and quiet:GetAnimator().controller ~= loud:GetAnimator().controller)
         loud.isUIPlay = true
         enter(quiet, 'Act'); enter(loud, 'Act'))");
  Frames();
  Run("expectEqual({ act(quiet), act(loud) }, { { 1, 0, 1 }, { 2, 0, 1 } })");
  Frames();
  // A further frame in the same state ends nothing. Then one model changes state and the other is
  // disabled, and both must come out empty.
  Run("expectEqual(playing(loud), { 2, 0, 1 }); enter(loud, 'Idle'); quiet.enabled = false");
  Frames(2);
  Run("expectEqual({ playing(quiet), playing(loud) }, { { 0, 0, 0 }, { 0, 0, 0 } })");
}

TEST_F(CharactersTest, AModelInADialogPicksItsEffectsByThePveRulesAndKeepsItsSounds) {
  // The hash is asked of the engine, so that the baked entry matches the state "Act".
  AddResources(
      {{"baked.template", velto::Format(R"({{"extends": "model", "components": [
                   {{"class": "DialogAlive", "animatorSimulaton_": "."}},
                   {{"class": "AnimatorSimulation", "simulationData": {{"class": "AnimatorSimulationData",
                     "clipEvents": [{{"nameHash": {0}, "pveOverwrite": true}}]}}}}]}})",
                                        Eval<int>("Velto.Animator.StringToHash('Act')"))}});
  // With pveOverwrite the flare replaces the sparks outside PvP, giving { 0, 1, 1 }. Without baked
  // data it joins them, giving { 2, 1, 1 }. Of the two flares, which differ in isBoss, one plays.
  Run(R"(expectEqual(act(show('baked', DialogAlive)), { 2, 0, 1 })
         leavePvp()
         expectEqual(act(show('baked', DialogAlive)), { 0, 1, 1 })
         model = show('dialog', DialogAlive)
         expectEqual(act(model), { 2, 1, 1 })
         enter(model, 'Idle'))");
  Frames(2);
  // Unlike in a window, the sound outlives its state.
  Run("expectEqual(playing(model)[3], 1)");
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Missing effect config object! ani:[act]</color>")));
}

TEST_F(CharactersTest, AModelWithoutItsDataComplainsAndStillLoads) {
  Run(R"(for _, class in ipairs{ SimpleAlive, DialogAlive } do
           assert(Velto.SceneObject('bare'):AddComponent(class).loadDone)
         end)");
  // loadDone is already true when AddComponent returns; the complaints are read after two frames,
  // one for each class.
  Frames(2);
  const auto complaint = HasSubstr("Can't find AliveData Component in HeroComponentBase");
  EXPECT_THAT(TakeErrors(), ElementsAre(complaint, complaint));
}

TEST_F(CharactersTest, AFightersShadowLiesJustAboveItsGround) {
  AddResources({{"shaded.template", R"({"extends": "fighter",
                   "children": [{"name": "blob", "components": [{"class": "SolidShadow"}]}]})"}});
  Run("hero = spawn(0, 'shaded'); hero:ApplyGroundHeight(1.5)");
  // The shadow is 0.02 above the ground height of 1.5.
  EXPECT_FLOAT_EQ(Hero().GetSceneObject().GetComponentInChildren<SolidShadow>()->groundHeight,
                  1.52f);
}

}  // namespace
