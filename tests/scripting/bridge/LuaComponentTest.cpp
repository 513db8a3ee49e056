/*
 * Binds Lua functions to the numbered slots of a LuaComponent and checks when each is called and
 * with what. Calls reach a slot from the frame loop, from animation events and from an animator's
 * states; functions of the module can also be called by name from C++. If DealFrameAnimationEvent
 * is bound, animation events without a function of their own are queued until the script fetches
 * them. Most tests use the fixture's single object and send events to it directly, while one plays
 * a whole game with a real clip. The rest cover bad bindings and objects that vanish during a
 * call.
 */
#include "battle/animation/MoveCurveObject.h"
#include "battle/collision/BodyBoxConfigObject.h"
#include "battle/collision/HugBoxConfigObject.h"
#include "battle/data/HeroAttackCheckPointObject.h"
#include "scripting/bridge/LuaComponent.h"
#include "scripting/core/PendingTask.h"
#include "support/LuaTest.h"
#include "support/PlayerRun.h"
#include "velto/animation/AnimationClip.h"
#include "velto/scene/SceneObject.h"

using namespace testing;
using namespace velto;

namespace {

class LuaComponentTest : public LuaTest {
 protected:
  // Each test starts with an object named "Hero", an empty module and Slot as a short name for the
  // slot numbers.
  void SetUp() override {
    LuaTest::SetUp();
    Run("Slot, object, module = LuaComponentFunc, Velto.SceneObject('Hero'), {}");
  }

  // Delivers the event without an animator or clip. The object is looked up by name, so this needs
  // a "Hero" that has not been destroyed.
  void Send(std::string name, velto::Ref<Object> asset = nullptr) {
    const velto::Ref<AnimationEvent> event = Make<AnimationEvent>();
    event->functionName = std::move(name);
    event->objectParameter = asset;
    event->SendTo(*SceneObject::Find("Hero"));
  }
};

TEST(LuaComponentGameTest, AModuleGetsItsHooksInOrderAndItsClipEventsAttackFirst) {
  // The animator is disabled so that the script alone moves it. Update(0.5) passes all three
  // events in one step, and the change to "idle" then causes the exit. In the last part a hook
  // prints only when it differs from the one before, so repeated physics steps give one line, and
  // destroying the object in its first late frame ends the sequence.
  PlayerRun game(
      {{"assets/hero.template", R"({"components": [{"class": "Animator", "enabled": false,
    "controller": {"class": "AnimatorController", "layers": [{"states": [{"name": "idle"},
      {"name": "punch", "tag": "attack", "behaviours": [{"class": "LuaStateMachineBehaviour"}],
       "clip": {"class": "AnimationClip", "duration": 1, "events": [
         {"time": 0.1, "functionName": "OnAnimationBodyBox"},
         {"time": 0.2, "functionName": "OnAnimationAttack", "stringParameter": "jab#2",
          "floatParameter": 2.35, "intParameter": 3,
          "objectParameter": {"class": "HeroAttackCheckPoint"}},
         {"time": 0.3, "functionName": "OnAnimationHug"}]}}]}]}}]})"},
       {"scripts/main.lua", R"(
    local Slot, hash = LuaComponentFunc, Velto.Animator.StringToHash
    local function punch(bindings)
      local hero = Velto.Object.Instantiate(Velto.Resources.Load("hero"))
      local component = LuaComponent.Bind(hero, {}, bindings)
      local animator = hero:GetComponent(Velto.Animator)
      animator:Play("punch") animator:Update(0.5) animator:Play("idle") animator:Update(0.1)
      return component
    end

    function main()
      local queue = punch{{Slot.DealFrameAnimationEvent, error}, {Slot.OnAnimationAttack, error}}
      for _, event in ipairs(queue:FetchFrameAnimationEvent()) do print(event.functionName) end
      assert(queue:FetchFrameAnimationEvent() == nil)

      punch{{Slot.OnAnimatorStateEnter, function(_, state) print("enter", state == hash "punch") end},
            {Slot.OnAnimationAttack, function(_, a) print(a.attackName, a.dmgCurrent, a.dmgTotal, a.dmgRate) end},
            {Slot.OnAnimatorStateExit, function(_, _, tag) print("exit", tag == hash "attack") end}}

      local object, bindings = Velto.SceneObject("Bound"), {}
      for _, name in ipairs{"OnCreated", "OnDestroyed", "OnLateFrame", "OnEveryFrame", "OnPhysicsStep", "OnFirstFrame"} do
        table.insert(bindings, {Slot[name], function(self)
          if self.last ~= name then print(name) end
          self.last = name
          if name == "OnLateFrame" then Velto.Object.Destroy(object) end
        end})
      end
      LuaComponent.Bind(object, {}, bindings)
      return true
    end)"}});
  const ProcessResult result = game.Play({"--frames=4"});
  // The attack comes first in the queue although the body box event is earlier in the clip. In the
  // line for "jab", 3 is the event's integer and 35 the fraction of 2.35 in hundredths. OnCreated
  // is bound too but does not appear.
  EXPECT_EQ(result.output,
            "OnAnimationAttack\nOnAnimationBodyBox\nOnAnimationHug\n"
            "enter\ttrue\njab\t2\t3\t35\nexit\ttrue\n"
            "OnFirstFrame\nOnPhysicsStep\nOnEveryFrame\nOnLateFrame\nOnDestroyed\n");
  // Functions bound to error would leave a trace here, so this also shows that queued events
  // called neither of them.
  EXPECT_THAT(result.log, Not(ContainsRegex("\\[(error|exception)\\]")));
}

TEST_F(LuaComponentTest, AClipEventReachesItsOwnSlotWithItsAssetIfThatFits) {
  // One function is bound to each slot whose name starts with OnAnimation, and it asserts that the
  // event has the same name. An event sent to the wrong slot would therefore fail, not just print
  // another number.
  Run(R"(
    local bindings = {}
    for name, slot in pairs(Slot) do
      if name:find('^OnAnimation') then
        table.insert(bindings, {slot, function(self, event, asset)
          assert(self == module and event.functionName == name)
          print(slot, asset ~= nil)
        end})
      end
    end
    LuaComponent.Bind(object, module, bindings)
  )");
  Send("OnAnimationHugEnd");
  Send("OnAnimationBackwardStart", Make<MoveCurveObject>());
  Send("OnAnimationAttackWarning", Make<HugBoxConfigObject>());
  // A body box does not fit a hug, so the function is called without an asset. The last three
  // events below print nothing: there the call itself depends on a fitting asset.
  Send("OnAnimationHug", Make<BodyBoxConfigObject>());
  Send("OnAnimationBodyBox", Make<BodyBoxConfigObject>());
  Send("OnAnimationJumpStart");
  Send("OnAnimationAttack");
  Send("OnAnimationAttackStart", Make<MoveCurveObject>());
  EXPECT_THAT(TakePrints(),
              ElementsAre("33\tfalse", "17\ttrue", "34\ttrue", "32\tfalse", "36\ttrue"));
}

TEST_F(LuaComponentTest, TheQueueKeepsItsOrderAndLeavesOutWhatIsNotForIt) {
  // DealFrameAnimationEvent switches the queue on. The modifier event has a function of its own,
  // which runs immediately, and so it stays out of the queue.
  Run(R"(component = LuaComponent.Bind(object, module, {
    {Slot.DealFrameAnimationEvent, error},
    {Slot.OnAnimationVariableModifier, function() print('at once') end}}))");
  // Cleared before the fetch, so this event must be absent from the result.
  Send("OnAnimationEvent");
  Run("component:ClearFrameAnimationEvent()");
  for (const char* name :
       {"OnAnimationJumpEnd", "OnAnimationUseItem", "OnAnimationAttackPve", "OnPlayCameraShakePve",
        "OnPlayCameraShake", "OnAnimationVariableModifier", "OnAnimationAttackWarningEnd"}) {
    Send(name);
  }
  // Both names are now sent a second time, with an asset, yet each is in the queue once. The queue
  // has its own order: the warning's end was sent after the others in the loop and comes out
  // first.
  Send("OnAnimationUseItem", Make<MoveCurveObject>());
  Send("OnAnimationAttackPve", Make<MoveCurveObject>());
  Run("for _, event in ipairs(component:FetchFrameAnimationEvent()) do print(event.functionName) "
      "end");
  EXPECT_THAT(TakePrints(),
              ElementsAre("at once", "OnAnimationAttackWarningEnd", "OnAnimationAttackPve",
                          "OnAnimationJumpEnd", "OnPlayCameraShake", "OnAnimationUseItem"));
}

// The clip owns the attack, so the two would never be freed if the attack owned the clip as well.
TEST_F(LuaComponentTest, AnAttackNamesItsClipWithoutKeepingIt) {
  const velto::Ref<AnimationEvent> event = Make<AnimationEvent>();
  event->objectParameter = Make<HeroAttackCheckPointObject>();
  event->clip = Make<AnimationClip>();
  SetGlobal("event", event);
  Run(R"(attack = LuaComponent.ConvertObjectParameterToHeroAttackCheckPoint(event)
         assert(attack.aniClip and attack.aniClip == event.clip))");
  // This was the last strong reference from C++. The script read aniClip earlier and may still
  // hold a handle to the clip, hence the garbage collection before the check.
  event->clip = nullptr;
  Run("collectgarbage()");
  Frames();
  Run("assert(attack.aniClip == nil)");
}

TEST_F(LuaComponentTest, ABadPairAddsNothingButANilModuleStillDoes) {
  // The good first pair must not take effect when the second is bad, so no component may exist
  // afterwards. The bad ones are two slot numbers out of range, a slot and a function of the wrong
  // type, and a value that is no pair.
  Run(R"(
    for _, pair in ipairs{{42, print}, {-1, print}, {'x', print}, {2, 'print'}, 2} do
      expectError('binding 2', LuaComponent.Bind, object, module, {{2, print}, pair})
    end
    expectError('must be a table', LuaComponent.Bind, object, module)
    assert(object:GetComponent(LuaComponent) == nil and LuaComponent.GetLuaComponent(object) == nil)

    LuaComponent.Bind(object, module, {{2, error}, {2, nil}})
    assert(LuaComponent.Bind(object, nil, {{2, error}}).LuaModule == nil)
    assert(LuaComponent.GetLuaComponent(object) == module)
  )");
  Frames(2);
  // Two frames have passed and slot 2 is called in each, but neither error function ran: the later
  // nil took the place of the first, and the other component has no module.
  EXPECT_THAT(TakeErrors(), ElementsAre("LuaComponent.Initilize: initilize with nil lua table"));
}

TEST_F(LuaComponentTest, ASlotMayFailOrDestroyItsOwnObject) {
  // The first frame's failure is logged and the slot is called again in the second. There the
  // object is destroyed while its function still runs, and even a garbage collection must not take
  // that function away. OnDestroyed runs inside DestroyImmediate, so "true" is printed before
  // "returned".
  Run(R"(local frames = 0
    LuaComponent.Bind(object, module, {
      {Slot.OnEveryFrame, function()
        frames = frames + 1
        assert(frames > 1, 'first frame')
        Velto.Object.DestroyImmediate(object)
        collectgarbage()
        print('returned')
      end},
      {Slot.OnDestroyed, function(self) print(self == module) end}}))");
  Frames(4);
  EXPECT_THAT(TakePrints(), ElementsAre("true", "returned"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("first frame")));
}

TEST_F(LuaComponentTest, AMachineMayGoInTheMiddleOfAFrameSlot) {
  // A machine apart from the fixture's own, so that it can be destroyed while the engine goes on.
  auto machine = std::make_unique<lua::Machine>();
  machine->Register<SceneObject, LuaComponent>();
  SceneObject* hero = SceneObject::Find("Hero");
  machine->GetGlobals().Set("hero", hero);
  // The printer is called from the Lua function in slot 2, so the machine is destroyed beneath its
  // own running call. The component lets go of its Lua values first, while the machine still
  // exists.
  lua::Machine::SetPrinter([&](std::string_view) {
    hero->GetComponent<LuaComponent>()->Cleanup();
    machine.reset();
  });
  machine->RunText("LuaComponent.Bind(hero, {}, {{2, function() print() end}})", "test");
  Frames(3);
  EXPECT_EQ(machine, nullptr);
}

// Never ends by itself and counts after each wait, so the frame in which it starts is not counted.
// The integer must outlive the task.
Task CountFrames(int* frames) {
  for (;; ++*frames) co_await NextFrame();
}

TEST_F(LuaComponentTest, ATaskThatTheFirstFrameReturnsRunsAsLongAsTheComponent) {
  int frames = 0;
  SetGlobal("task", velto::Ref<Waitable>(Make<PendingTask>(CountFrames(&frames))));
  Run("component = LuaComponent.Bind(object, module, {{Slot.OnFirstFrame, function() return task "
      "end}})");
  // The task starts in the first of these four frames and counts the other three. The two frames
  // after the component's end must add nothing.
  Frames(4);
  Run("Velto.Object.DestroyImmediate(component)");
  Frames(2);
  EXPECT_EQ(frames, 3);
}

TEST_F(LuaComponentTest, FunctionsFoundByNameStayCachedUntilTheCleanup) {
  // SetProperty writes into the module, where 7 is no function, so the call gives no results. That
  // miss is not remembered: the function defined next is found, and returns 7 + 1 = 8.
  LuaComponent& component = *Eval<LuaComponent*>("LuaComponent.Bind(object, module, {})");
  component.SetProperty("depth", 7);
  EXPECT_TRUE(component.CallLuaFunction("depth").empty());

  Run("local base = module.depth  function module:depth(n) return base + n, self == module end");
  const lua::Results results = component.CallLuaFunction("depth", 1);
  EXPECT_EQ(results[0].As<int>(), 8);
  EXPECT_TRUE(results[1].IsTrue());

  // The cached function still answers with 7 + 2 = 9 although the module now holds another one.
  // Cleanup drops the cache, and after it a call returns nothing.
  Run("module.depth = error");
  EXPECT_EQ(component.CallLuaFunction("depth", 2)[0].As<int>(), 9);
  component.Cleanup();
  EXPECT_TRUE(component.CallLuaFunction("depth", 3).empty());
}

}  // namespace
