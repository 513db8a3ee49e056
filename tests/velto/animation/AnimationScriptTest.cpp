/*
 * Plays one small clip from Lua through an Animator and through the legacy Animation player, then
 * runs a particle burst, to show that the bindings pass arguments and results correctly. The whole
 * check is a single script on two resource files added just before it.
 */
#include "support/LuaTest.h"
#include "support/TestFiles.h"

namespace {

using AnimationScriptTest = LuaTest;

TEST_F(AnimationScriptTest, ScriptsDriveAnimatorsLegacyPlayersAndParticles) {
  // The clip rises 4 units in 2 seconds, so a normalized time of 0.25 plus half a second is 1
  // second and a height of 2, and 0.75 on the legacy player gives 3. The layer has no name and
  // answers to "Base Layer".
  AddResources({{"rise.asset", R"({"class": "AnimationClip",
                   "tracks": [{"times": [0, 2], "values": [0,0,0, 0,4,0]}],
                   "events": [{"time": 1, "functionName": "OnHit", "intParameter": 3}]})"},
                {"lift.controller", R"({"class": "AnimatorController",
                   "parameters": [{"name": "pace"}],
                   "layers": [{"states": [{"name": "idle"}, {"name": "up", "clip": "rise"}]}]})"}});
  // The damped SetFloat covers delta / (damping + delta) of the gap: from 4 towards 2 with 1 and 1
  // is half of it, 3. Layers count from 0 while Lua lists count from 1. With the rate at 0, the 30
  // particles all come from the default burst.
  Run(R"(
    local rise = Velto.Resources.Load('rise')
    local lift = Velto.SceneObject('Lift')
    local animator = lift:AddComponent(Velto.Animator)
    animator.controller = Velto.AnimatorOverrideController(Velto.Resources.Load('lift'))
    animator:Play(Velto.Animator.StringToHash('up'), 0, 0.25)
    animator:Update(0.5)
    expectNear(lift.transform.position.y, 2)
    animator:CrossFade('idle', 1)
    assert(animator:GetNextAnimatorStateInfo(0):IsName('Base Layer.idle'))
    expectEqual(animator:GetCurrentAnimatorClipInfo(0)[1].clip.events[1].intParameter, 3)
    expectEqual(animator.controller.clipPairs[1].originalClip.name, 'rise')

    animator:SetFloat('pace', 4)
    animator:SetFloat('pace', 2, 1, 1)
    expectEqual(animator:GetFloat(animator:GetParameter(0).nameHash), 3)
    expectError('no layer 2', animator.IsInTransition, animator, 2)
    expectError('finite', animator.Update, animator, math.huge)

    local player = Velto.SceneObject('Door'):AddComponent(Velto.Animation)
    player:AddClip(rise, 'open')
    assert(player:Play('open'))
    player:GetState('open').normalizedTime = 0.75
    player:Sample()
    expectNear(player.transform.position.y, 3)

    local sparks = lift:AddComponent(Velto.ParticleSystem)
    sparks.emissionRate = 0
    sparks.bursts = {Velto.ParticleBurst()}
    sparks:Simulate(0.1)
    expectEqual({sparks.particleCount, sparks.isPaused, sparks:IsAlive()}, {30, true, true}))");
}

}  // namespace
