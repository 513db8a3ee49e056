/*
 * Sets up what fighter tests share: small in-memory assets for a fighter, Lua helpers to spawn and
 * drive one, a main camera and the debug parameters. A test spawns a fighter, starts a state with
 * `play`, moves time on with `step` and reads the result in Lua or through Hero(). No real time
 * drives the fighter here; each `step` calls the animator pair and then the fighter's two frame
 * updates with STEP. The box and effect managers are shared by all tests, so TearDown empties
 * them.
 */
#pragma once

#include "battle/ParamsForDebugComponent.h"
#include "battle/collision/BoxesManager.h"
#include "battle/fighter/HeroComponent.h"
#include "render/effects/XEffectManager.h"
#include "support/LuaTest.h"

// Gives scripts `spawn([x])`, which makes a registered fighter with an animator pair, and a few
// helpers. The states "Idle" and "Walk" are empty; a test gives "Act" its events with SetActEvents
// before it spawns anything.
class FighterFixture : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // The avatar knows only the right hand, so any other bone counts as missing. The hurt box is
    // given as half a width, 30, which makes it 60 wide and 100 high.
    AddResources({{"states.controller", R"({"class": "AnimatorController", "layers": [{"states": [
                     {"name": "Idle", "clip": "idle", "wrapMode": "Loop"},
                     {"name": "Walk", "clip": "walk"}, {"name": "Act", "clip": "act"}]}]})"},
                  {"idle.asset", R"({"class": "AnimationClip", "duration": 1})"},
                  {"walk.asset", R"({"class": "AnimationClip", "duration": 2})"},
                  {"body.asset", R"({"class": "BodyBoxConfig", "BodyBoxOffsetX": 5,
                     "BodyBoxWidth": 30, "BodyBoxHeight": 170,
                     "ReceiveDamageBoxes": [{"BoxWidth": 30, "BoxHeight": 100}]})"},
                  {"fighter.template", R"({"components": [
                     {"class": "Animator", "avatar": {"bones": {"RightHand": "fist"}},
                      "controller": {"class": "AnimatorOverrideController", "controller": "states"}},
                     {"class": "AliveData"}, {"class": "SyncAnimatorSmoothComponent"},
                     {"class": "BoxCollider", "size": [2, 1, 1]}, {"class": "Alive"}],
                     "children": [{"name": "model", "children": [
                       {"name": "fist", "position": [0.5, 1, 0]},
                       {"name": "Head_Empty", "position": [0, 2, 0]}]}]})"}});
    // The controller names the clip "act", so the clip must exist, if only without events, before
    // a fighter is loaded.
    SetActEvents("");
    // In `spawn` the attachment points are generated early because `face` and the effects use
    // nogPoint. SetNextMovePos then brings the logic position to where the transform is, and only
    // a finished fighter is registered. The cid counts up from 1, so the second fighter of a test
    // has 2. `play` includes one step, without which events at time 0 would not have fired yet.
    Run(R"(STEP = 0.033
           load = Velto.Resources.Load
           local count = 0
           function spawn(x, path)
             local hero = Velto.Object.Instantiate(load(path or 'fighter')):GetComponent(Alive)
             count = count + 1
             hero.cid, hero.BodyBox = count, load('body')
             hero:generateBoneNogPoint()
             hero.transform.position = Vector3(x or 0, 0, 0)
             hero:SetNextMovePos(hero.transform.position, false, true)
             BoxesManager.Instance:Register(hero)
             return hero
           end
           function pair(hero) return hero:GetComponent(SyncAnimatorSmoothComponent) end
           function face(hero, side) hero.nogPoint.center.localScale = Vector3(side, 1, 1) end
           function step(hero, steps)
             for _ = 1, steps or 1 do
               pair(hero):Update(STEP)
               pair(hero):UpdateAvatar(STEP)
               hero:FixedFrameUpdate(STEP)
               hero:LateFrameUpdate(STEP)
             end
           end
           function play(hero, state) pair(hero):Play(state, 0, 0); step(hero) end
           function carrying(object)
             local event = Velto.AnimationEvent()
             event.objectParameter = object
             return event
           end
           function leavePvp()
             BasicTool.AddUltimateBattleCamCS(Velto.Camera.main.sceneObject)
             BasicTool.SetIsPVP(false, -100, 100)
           end)");
    AddResources({{"camera.template", R"({"tag": "MainCamera", "position": [0, 0, -10],
                     "components": [{"class": "Camera", "backgroundColor": "black"}]})"}});
    // Has to happen before a test calls leavePvp, which takes the main camera's object.
    Run("Velto.Object.Instantiate(load('camera'))");
    auto& params = velto::SceneObject::Create("Darozoro").AddComponent<ParamsForDebug>();
    // Both slots get the same object, so a change made through one shows in the other.
    params.camDataObject = params.camPveDataObject = velto::Make<CamDataObject>();
  }

  // The managers are emptied while the Lua state and the engine of this test are still up.
  // Otherwise the next test would meet this one's fighters and cached effects.
  void TearDown() override {
    BoxesManager::Instance().ClearAll();
    XEffectManager::Instance().ClearCache();
    LuaTest::TearDown();
  }

  // Takes event objects separated by commas, with none at the end; an empty string gives a clip
  // without events. It replaces the earlier "act.asset", so it must come before the spawn that
  // loads it.
  static void SetActEvents(const std::string& events) {
    AddResources({{"act.asset",
                   R"({"class": "AnimationClip", "duration": 1, "events": [)" + events + "]}"}});
  }

  // The name must be a Lua global holding a live fighter: a `local` is gone when its Run ends, and
  // the pointer is dereferenced unchecked.
  HeroComponent& Hero(std::string_view name = "hero") { return *Eval<HeroComponent*>(name); }
};
