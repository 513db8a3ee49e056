/*
 * Tests what a fighter does with the events of its animation clips: effects, sounds, material
 * changes, blend shapes, warnings and lighting. A test writes its events into the "Act" clip,
 * spawns a fighter and calls `play`, which fires the events at time 0. It then looks at the live
 * effects, sounds or materials. Leaving for "Idle" shows what is tied to the state and what plays
 * on. Effects and sounds come from pools, so several tests check that a fighter lets go of an
 * instance which has since been given to somebody else.
 */
#include "FighterFixture.h"
#include "render/lighting/RenderSettingsBase.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/graphics/Texture2D.h"

namespace {

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds `live(name)`, which lists the effects of that name that are playing, and `sounds(hero)`.
class FighterEventsTest : public FighterFixture {
 protected:
  // Both effects carry a particle system so that a test can ask whether they are paused. The
  // dressed fighter has two materials with the same shader, of which only the second has queue
  // 2450, and the shader shows nothing but _LitColor times _LitColorPower.
  void SetUp() override {
    FighterFixture::SetUp();
    const std::string effect =
        R"({"components": [{"class": "XEffect"}, {"class": "ParticleSystem"}]})";
    AddResources({{"spark.template", effect},
                  {"flare.template", effect},
                  {"shout.template", R"({"components": [{"class": "XAudio", "delaySecond": 99}]})"},
                  {"skin.shader",
                   "color _LitColor 0 0 0 1\nvector _LitPosition 0 0 0 0\n"
                   "float _LitColorPower 0\ntexture _MainTex white\n@pass\n@fragment\n"
                   "void main() { fragColor = _LitColor * _LitColorPower; }"},
                  {"dressed.template", R"({"extends": "fighter", "children": [{"name": "skin",
                     "components": [{"class": "SkinnedMeshRenderer", "sharedMaterials": [
                       {"class": "Material", "shader": "skin"},
                       {"class": "Material", "shader": "skin", "queue": 2450}]}]}]})"}});
    // `live` compares resPath, so it has to be given the resource name under which the effect was
    // loaded.
    Run(R"(function live(name)
             local found = {}
             for _, effect in ipairs(Velto.Object.FindAll(XEffectComponent)) do
               if effect.resPath == name then found[#found + 1] = effect end
             end
             return found
           end
           function sounds(hero) return hero.sceneObject:GetComponentsInChildren(XAudioComponent) end
           XEffectManager.Instance:PreloadEffectPrefabs({ 'spark', 'flare' }, function() loaded = true end))");
    // Waits for the preload, so that an event shows its spark or flare within the same `play`.
    FramesUntil("loaded");
  }

  // Builds one event as JSON. `more` goes between two fields and must end with a comma unless it
  // is empty, while `config` closes its object and must not.
  static std::string Effect(const std::string& config, const std::string& more = "",
                            const std::string& receiver = "OnAnimationEffect") {
    return R"({"time": 0, "floatParameter": 50, "functionName": ")" + receiver + "\", " + more +
           R"("objectParameter": {"class": "XEffectConfig", "name": "cfg", )" + config + "}}";
  }
};

// Three ways to follow. The first effect hangs on the hand itself. The second keeps the height it
// started at, so after the move to (4, 3) it is at x = 4 + 0.5 and still at y = 1. The third stays
// at (2, 0, 0), where the fighter stood.
TEST_F(FighterEventsTest, FollowingEffectsFreezeAndEndWithTheirStateButFreeOnesPlayOn) {
  SetActEvents(
      Effect(R"("effectFiles": ["spark"], "linkBone": "RHand")") + "," +
      Effect(R"("effectFiles": ["spark"], "linkBone": "RHand", "follow": "PositionButY")") + "," +
      Effect(R"("effectFiles": ["flare"], "follow": "None")"));
  Run(R"(hero = spawn(2)
         play(hero, 'Act')
         hero.transform.position = Vector3(4, 3, 0))");
  Frames(2);
  // `unpack` relies on `live` returning the sparks in the order of their events. A freeze of 0 is
  // over after one step.
  Run(R"(local function paused(effect) return effect:GetComponent(Velto.ParticleSystem).isPaused end
         local held, level = unpack(live('spark'))
         local free = live('flare')[1]
         assert(held.transform.parent == hero.nogPoint.rightHand)
         expectNear(level.transform.position, Vector3(4.5, 1, 0))
         expectNear(free.transform.position, Vector3(2, 0, 0))
         hero:Freeze(0, false, false)
         expectEqual({ paused(held), paused(level), paused(free) }, { true, true, false })
         step(hero)
         expectEqual({ paused(held), paused(level) }, { false, false })
         play(hero, 'Idle')
         expectEqual({ #live('spark'), #live('flare') }, { 0, 1 }))");
}

// The first fighter still remembers an instance that the rival now uses. Neither freezing nor
// disabling the first fighter may touch it.
TEST_F(FighterEventsTest, AnInstanceThatThePoolHasHandedOnIsLeftAlone) {
  SetActEvents(Effect(R"("effectFiles": ["spark"])"));
  // The pool may hand out other instances first, so the rival plays again until this one is
  // active. The assert on its parent proves that it has really changed hands.
  Run(R"(hero, rival = spawn(), spawn()
         play(hero, 'Act')
         local instance = live('spark')[1]
         instance:Stop()
         for _ = 1, 20 do -- until the pool comes round to it
           play(rival, 'Act')
           if instance.sceneObject.activeSelf then break end
         end
         assert(instance.transform.parent == rival.nogPoint.center)
         hero:Freeze(0, false, false)
         assert(not instance:GetComponent(Velto.ParticleSystem).isPaused)
         hero.enabled = false
         assert(instance.sceneObject.activeSelf))");
}

// "late" is not preloaded, so its load is still under way when the fighter is destroyed, and the
// frames that follow let it finish. With "follow" set to None the effect doesn't hang on the
// fighter, so it would not simply vanish together with it.
TEST_F(FighterEventsTest, AnEffectThatLoadsAfterItsFighterIsGoneStops) {
  AddResources({{"late.template", R"({"components": [{"class": "XEffect"}]})"}});
  SetActEvents(Effect(R"("effectFiles": ["late"], "follow": "None")"));
  Run("hero = spawn(); play(hero, 'Act'); Velto.Object.DestroyImmediate(hero.sceneObject)");
  Frames(5);
  Run("expectEqual(#live('late'), 0)");
}

// Star 9 lies beyond a list of two files. The second event asks for two ways of choosing at once,
// which logs the conflict and falls back. Between them the two events show a single effect, a
// flare.
TEST_F(FighterEventsTest, GradesPickVariantsAndAConflictFallsBackUnclamped) {
  const std::string files = R"("effectFiles": ["spark", "flare"], "isDecideByStar": true)";
  SetActEvents(Effect(files) + "," + Effect(files + R"(, "isDecideByFetter": true)"));
  Run(R"(hero = spawn()
         hero:SetHeroStar(9)
         hero:SetHeroStar(0)
         hero.effectResIndex = 2
         play(hero, 'Act')
         expectEqual({ #live('spark'), #live('flare') }, { 0, 1 }))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Decide by is conflict!!!")));
}

// One clip carries plain and PVE events, and the counts show which of them pass for a given mode,
// visibility and side. The sound event that names "body", which is no sound, and the effect event
// without an object must add nothing to any count.
TEST_F(FighterEventsTest, EachReceiverHasItsOwnGates) {
  const std::string spark = R"("effectFiles": ["spark"])";
  SetActEvents(Effect(spark) + "," + Effect(spark, R"("intParameter": 1,)") + "," +
               Effect(R"("effectFiles": ["flare"], "isBoss": true)", "", "OnAnimationEffectPve") +
               "," + Effect(R"("effectFiles": ["flare"])", "", "OnAnimationEffectPve") + R"(,
               {"time": 0, "functionName": "OnAnimationSound", "objectParameter": "shout"},
               {"time": 0, "functionName": "OnAnimationSound", "objectParameter": "body"},
               {"time": 0, "functionName": "OnAnimationEffect"},
               {"time": 0, "functionName": "OnAnimationSoundPve", "objectParameter": "shout"})");
  // The entry is found by the hash of the state's name, which has to be asked from the running
  // engine. Doubled braces are Format's way of writing single ones.
  AddResources({{"baked.template", Format(R"({{"extends": "fighter", "components": [
                   {{"class": "AnimatorSimulation", "simulationData": {{"class": "AnimatorSimulationData",
                     "clipEvents": [{{"nameHash": {0}, "pveOverwrite": true}}]}}}}]}})",
                                          Eval<int>("Velto.Animator.StringToHash('Act')"))}});
  // Going back to Idle ends the effects, so one call's don't count in the next. A hidden fighter
  // shows one of the two sparks, which differ only in intParameter. The PVP cases come first
  // because leavePvp has no way back here. After it, pveOverwrite silences the plain events of a
  // fighter that isn't the player, { 0, 1, 1 }, but not those of the player, { 2, 0, 1 }.
  Run(R"(local function shown(path, isVisible, isPlayer) -- plain effects, PVE effects, sounds
           local hero = spawn(0, path)
           hero.isVisible = isVisible
           hero:SetPlayer(isPlayer)
           play(hero, 'Act')
           local counts = { #live('spark'), #live('flare'), #sounds(hero) }
           play(hero, 'Idle')
           return counts
         end
         expectEqual(shown('baked', true, false), { 2, 0, 1 })
         expectEqual(shown('baked', false, false), { 1, 0, 0 })
         leavePvp()
         expectEqual(shown('fighter', true, false), { 2, 1, 2 })
         expectEqual(shown('fighter', false, false), { 1, 0, 0 })
         expectEqual(shown('baked', true, false), { 0, 1, 1 })
         expectEqual(shown('baked', true, true), { 2, 0, 1 }))");
}

// The first number of the string is an offset along the facing: 3 - 0.5 = 2.5 for a fighter that
// looks left. The next one widens the effect to 2. A string that can't be read is logged and its
// effect plays as an ordinary one, which ClearAttackWarning leaves alone.
TEST_F(FighterEventsTest, OutsidePvpAStringPlacesAWarningThatScriptsCanClear) {
  SetActEvents(
      Effect(R"("effectFiles": ["spark"], "follow": "None")", R"("stringParameter": "0.5#2#1",)") +
      "," + Effect(R"("effectFiles": ["flare"])", R"("stringParameter": "1#x",)"));
  Run(R"(leavePvp()
         hero = spawn(3)
         face(hero, -1)
         play(hero, 'Act')
         expectNear(live('spark')[1].transform.position, Vector3(2.5, 0, 0))
         expectNear(live('spark')[1].transform.localScale, Vector3(2, 1, 1))
         hero:ClearAttackWarning()
         expectEqual({ #live('spark'), #live('flare') }, { 0, 1 }))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1#x")));
}

// The fighter makes a tiny move, a rise, a long move and a last one that is slightly downward.
// Together they leave one effect, at the point where the last move starts.
TEST_F(FighterEventsTest, DustRisesOnlyBehindAMoveAlongTheGround) {
  Run(R"(hero = spawn()
         hero.dustEffect = 'spark'
         hero:ApplyGroundHeight(1)
         for _, to in ipairs { Vector3(0.01, 0, 0), Vector3(0.01, 1.02, 0), Vector3(3, 1.02, 0), Vector3(4, 1, 0) } do
           hero.transform.position = to
           step(hero)
         end
         expectEqual(#live('spark'), 1)
         expectNear(live('spark')[1].transform.position, Vector3(3, 1.02, 0)))");
}

// The event's intParameter of 1 ties a sound to the state, and its floatParameter becomes
// playSecond. The second half needs the pool to return the very same instance, which the
// comparison with `tied` makes sure of before the state is left.
TEST_F(FighterEventsTest, SoundsArePooledAndOnlyTiedOnesEndWithTheirState) {
  SetActEvents(
      R"({"time": 0, "functionName": "OnAnimationSound", "objectParameter": "shout", "intParameter": 1},
                  {"time": 0, "functionName": "OnAnimationSound", "objectParameter": "shout", "floatParameter": 2})");
  Run(R"(hero = spawn()
         play(hero, 'Act')
         local tied, free = unpack(sounds(hero))
         expectEqual({ tied.playSecond, free.playSecond }, { 0, 2 })
         play(hero, 'Idle')
         expectEqual({ tied.sceneObject.activeSelf, free.sceneObject.activeSelf }, { false, true })

         -- A tied sound that has ended and plays for somebody else is no longer tied.
         play(hero, 'Act')
         assert(tied.sceneObject.activeSelf)
         tied:Stop()
         assert(hero:PlaySound(load('shout'), Vector3.zero, 0) == tied)
         play(hero, 'Idle')
         assert(tied.sceneObject.activeSelf))");
}

TEST_F(FighterEventsTest, MaterialEventsReachOnlyThisFightersOwnMaterials) {
  // The text stops right after "ParamFloat", so each use adds the number, the closing brackets and
  // the intParameter.
  const std::string animate = R"({"time": 0, "functionName": "OnAnimationVariableModifier",
    "stringParameter": "AnimateMaterial", "objectParameter": {"class": "MaterialModifier",
    "ConstSingleList": [{"PropertyName": "_LitColorPower", "ParamFloat": )";
  SetActEvents(animate + R"(3}]}, "intParameter": 1},)" + animate + R"(7}]}, "intParameter": 2},
    {"time": 0, "functionName": "OnAnimationVariableModifier", "stringParameter": "TextureModify",
     "objectParameter": {"class": "MaterialTextureModifier", "TextureMods": [{"Name": "_MainTex"}]}})");
  // The picture is set only through the first fighter's materials and yet is seen on the twin, so
  // both start out sharing them. An event must therefore give the fighter its own copies before it
  // writes. `materials` reads the list anew on each call because those copies replace the shared
  // ones.
  Run(R"(hero, twin = spawn(0, 'dressed'), spawn(0, 'dressed')
         function materials(one) return one.transform:Find('skin'):GetComponent(Velto.Renderer).sharedMaterials end
         picture = Velto.Texture2D(2, 2)
         for _, material in ipairs(materials(hero)) do material.mainTexture = picture end
         twin.isVisible = false
         play(hero, 'Act')
         play(twin, 'Act'))");
  Frames(2);
  // The value 3 stands although the event with 7 came after it, so that one didn't reach this
  // material. The texture event changes the first material and spares the one with queue 2450.
  Run(R"(expectEqual({ materials(hero)[2]:GetFloat('_LitColorPower'), materials(twin)[2]:GetFloat('_LitColorPower') }, { 3, 0 })
         assert(materials(hero)[1].mainTexture ~= picture, 'the opaque one')
         assert(materials(hero)[2].mainTexture == picture and materials(twin)[1].mainTexture == picture))");
}

// Stands in for the scene's lighting and counts how often a fighter's event reaches it.
struct LightingListener : RenderSettingsBase {
  static void Describe(Class<LightingListener>& c) { c.Base<RenderSettingsBase>(); }
  void ApplyRenderSettings(AnimationEvent*) override { ++heard; }

  int heard = 0;
};

// The event fires in both plays, since each starts the state from 0. Only the first, while the
// fighter is visible, may get through.
TEST_F(FighterEventsTest, OnlyAVisibleFighterReachesTheScenesLighting) {
  SetActEvents(R"({"time": 0, "functionName": "OnApplyRenderSettings"})");
  auto& lighting = SceneObject::Create("RenderSettingsInstance").AddComponent<LightingListener>();
  Run("hero = spawn(); play(hero, 'Act'); hero.isVisible = false; play(hero, 'Act')");
  EXPECT_EQ(lighting.heard, 1);
}

// The event counts shapes from 1, so 2 means the shape at index 1, and 3 is one past the end of
// this mesh and must do nothing.
TEST_F(FighterEventsTest, ABlendShapeEventHoldsItsShapeAtZeroAndIgnoresOneThatIsNotThere) {
  SetActEvents(
      R"({"time": 0, "functionName": "OnAnimationBlendShape", "intParameter": 2, "floatParameter": 0.1},
                  {"time": 0, "functionName": "OnAnimationBlendShape", "intParameter": 3, "floatParameter": 0.1})");
  Run("hero = spawn(0, 'dressed')");
  auto& skin = *Hero().GetSceneObject().GetComponentInChildren<SkinnedMeshRenderer>();
  const Ref<Mesh> mesh = Make<Mesh>();
  mesh->Edit().blendShapes = {{"smile"}, {"frown"}};
  // The mesh must be in place before the event fires, as the number of shapes decides whether an
  // event is ignored.
  skin.SetSharedMesh(mesh.Get());
  for (int shape : {0, 1}) skin.SetBlendShapeWeight(shape, 50);
  Run("play(hero, 'Act')");
  EXPECT_EQ(skin.GetBlendShapeWeight(0), 50);
  EXPECT_EQ(skin.GetBlendShapeWeight(1), 0);
  // The hold lasts for the event's 0.1 seconds. These frames let it run out, after which a weight
  // set from outside stays.
  Frames(20);
  skin.SetBlendShapeWeight(1, 50);
  Frames(2);
  EXPECT_EQ(skin.GetBlendShapeWeight(1), 50);
}

// The lamp's colour times its intensity is (0.8, 0.4, 0), which is #cc6600 on the screen.
// Disabling the lamp has to bring the material back to black.
TEST_F(FighterEventsTest, AnExposureLightColoursTheFightersUntilItIsDisabled) {
  AddResources({{"lamp.template", R"({"position": [1, 2, 3], "components": [
                   {"class": "Light", "color": [1, 0.5, 0], "intensity": 0.8}, {"class": "HeroExposure"}]})"}});
  // Two frames pass before the capture, so that a change made by the script has been drawn. The
  // cut to seven characters drops the alpha digits.
  const auto middle = [this] {
    Frames(2);
    const Ref<Texture2D> screen = Graphics::CaptureScreen();
    return screen->GetPixel(screen->GetWidth() / 2, screen->GetHeight() / 2).ToHtml().substr(0, 7);
  };
  // The cube gives the skin something to draw at the middle of the screen, where the pixel is
  // read.
  Run(R"(skin = spawn(0, 'dressed').transform:Find('skin'):GetComponent(Velto.SkinnedMeshRenderer)
         skin.sharedMesh = Velto.Primitives.GetMesh(Velto.PrimitiveType.Cube))");
  EXPECT_EQ(middle(), "#000000");
  Run("lamp = Velto.Object.Instantiate(load('lamp'))");
  EXPECT_THAT(middle(), testing::StrCaseEq("#cc6600"));
  Run(R"(expectNear(skin.sharedMaterial:GetVector('_LitPosition'), Velto.Vector4(1, 2, 3, 0))
         expectEqual(lamp:GetComponent(Velto.Light).cullingMask, 1024)
         lamp:SetActive(false))");
  EXPECT_EQ(middle(), "#000000");
}

}  // namespace
