/*
 * Drives the Lua tween functions with a fixed frame length and compares positions, colours, texts
 * and callback order with values that can be worked out by hand. Scripts create tweens on fresh
 * objects, Frames lets the engine advance them, and later scripts read the result through Lua
 * globals. Goto is used instead of frames where only the value at one moment matters. Printed
 * words record which callbacks ran and in what order.
 */
#include "support/LuaTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A frame is a tenth of a second.
class TweenTest : public LuaTest {
 protected:
  // The base SetUp has to come first, since Run needs the Lua state it prepares. The helpers are
  // globals because each Run is a script of its own, and a local would be gone by the next one.
  // `say` returns a callback that prints its text plus any argument, so "at " given 1 prints "at
  // 1".
  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      Velto.Application.targetFrameRate = 10
      V2, V3 = Velto.Vector2, Velto.Vector3
      function new() return Velto.SceneObject("thing").transform end
      function add(class) return new().sceneObject:AddComponent(class) end
      function say(text) return function(value) print(text .. (value or "")) end end
      function linear(tween) return tween:SetEase(XEase.Linear) end
      function moveX(target, to, seconds) return linear(GameTween.DOMoveX(target, to, seconds, false)) end
      t = new())");
  }
};

TEST_F(TweenTest, ASequenceMovesFadesAndTypes) {
  Run(R"(
    label = add(Velto.UI.Text)
    local rect = label.transform
    GameTween.Sequence()
        :Append(GameTween.DOAnchorPos(rect, V2(100, 0), 1, false))
        :Join(linear(GameTween.DOFade(label, 0, 0.5)))
        :AppendInterval(0.5)
        :Append(linear(GameTween.DOText(label, "格<b>斗ab</b>", 0.4, true, XScrambleMode.None)))
        :OnComplete(say "done"))");
  // After 0.3 of 1 second the move, on its default ease, has covered 1 - 0.7 * 0.7 = 0.51 of 100.
  // The joined fade is linear over 0.5 seconds, so alpha is 1 - 0.6 = 0.4.
  Frames(3);
  Run("expectNear({label.transform.anchoredPosition.x, label.color.a}, {51, 0.4})");
  // This reaches 1.7 seconds: the move took 1, the interval 0.5, and the typing is 0.2 into its
  // 0.4. Half of the four visible characters are shown, and the bold tag left open is closed so
  // that the text stays well formed.
  Frames(14);
  Run(R"(expectEqual({label.transform.anchoredPosition.x, label.text}, {100, "格<b>斗</b>"}))");
  Frames(2);
  EXPECT_EQ(Eval<std::string>("label.text"), "格<b>斗ab</b>");
  EXPECT_THAT(TakePrints(), ElementsAre("done"));
}

// Each ease is read a quarter of the way through, at 1 of 4 seconds, where the curves are easy to
// tell apart. Linear gives 0.25, InQuint 0.25 to the fifth power, and Unset the same as a
// quadratic ease out, 1 - 0.75 * 0.75 = 0.4375.
TEST_F(TweenTest, EasesHaveTheirKnownValues) {
  Run(R"(
    for name, expected in pairs{
      Unset = 0.4375, INTERNAL_Zero = 0.4375, Linear = 0.25, InSine = 0.07612, InOutQuad = 0.125,
      OutCubic = 0.578125, InQuint = 0.000977, OutExpo = 0.823223, InOutCirc = 0.066987,
      OutElastic = 0.911612, InBack = -0.064137, InOutBack = -0.099682, OutBounce = 0.472656,
    } do
      GameTween.To(function(value) expectNear(value, expected) end, 0, 1, 4):SetEase(XEase[name]):Goto(1, false)
    end)");
}

TEST_F(TweenTest, EveryKindOfTweenIsWhereItShouldBeHalfWay) {
  // Rotation mode 0 takes the short way to 270, through 315, while mode 1 turns the full 450 and
  // is at 225. The corner path is 1 + 3 units long and runs at even speed, so halfway is 2 units
  // along, at (2, 1, 0). The array tween has used up its first 0.25 seconds and a third of the
  // next 0.75. Targets that don't suit a tween yield nil, which leaves the last table empty.
  Run(R"(
    local function check(property, expected, make)
      local target = new()
      target.position = V3(1, 0, 0)
      local tween = make(target)
      linear(tween):Goto(0.5, false)
      expectNear(target[property], expected, 0.01)
    end
    local G, red = GameTween, Velto.Color(1, 0, 0, 1)
    check("position", V3(2, 2, 0), function(t) return G.DOMove(t, V3(2.6, 3.6, 0), 1, true) end)
    check("position", V3(3, 0, 0), function(t) return G.DOMoveX(t, 4, 1, false):SetRelative(true) end)
    check("position", V3(3, 0, 0), function(t) return G.DOMoveX(t, 99, 4, false):SetSpeedBased(true) end)
    check("position", V3(7, 0, 0), function(t) return G.DOMoveX(t, 9, 2, false):From(false) end)
    check("position", V3(2, 5, 0), function(t) return G.DOJump(t, V3(3, 0, 0), 5, 1, 1, false) end)
    check("eulerAngles", V3(0, 315, 0), function(t) return G.DORotate(t, V3(0, 270, 0), 1, 0) end)
    check("eulerAngles", V3(0, 225, 0), function(t) return G.DORotate(t, V3(0, 450, 0), 1, 1) end)
    check("eulerAngles", V3(0, 45, 0), function(t) return G.DOLookAt(t, V3(9, 7, 0), 1, XAxisConstraint.Y, V3(0, 1, 0)) end)
    for mode, up in pairs{[XRotateMode.WorldAxisAdd] = V3(0, 0, 1), [XRotateMode.LocalAxisAdd] = V3(1, 0, 0)} do
      check("up", up, function(t) t.eulerAngles = V3(0, 90, 0) return G.DORotate(t, V3(180, 0, 0), 1, mode) end)
    end
    local corner = {V3(2, 0, 0), V3(2, 3, 0)}
    check("position", V3(2, 1, 0), function(t) return G.DOPath(t, corner, 1, 0, 0, 10, red) end)
    check("right", V3(0, 1, 0), function(t) return G.DOPath(t, corner, 1, 0, XPathMode.TopDown2D, 10, red) end)
    check("position", V3(2, 1, 0), function(t) return G.DOPath(t, {V3(2, 1, 0), V3(3, 0, 0)}, 1, 1, 0, 10, red) end)
    check("localScale", V3(1, 2, 1), function(t) return G.DOScaleY(t, 3, 1) end)
    check("position", V3(5, 1, 0), function(t)
      return G.ToArray(function() return t.position end, function(v) t.position = v end,
                       {V3(5, 0, 0), V3(5, 3, 0)}, {0.25, 0.75})
    end)
    expectEqual({G.DOMove(nil, V3(), 1, false), G.DOFieldOfView(t, 1, 1), G.DOFade("x", 1, 1)}, {}))");
}

TEST_F(TweenTest, BlendablesAddUpAndSwingsComeHome) {
  // Plain moves to the same target would overwrite each other; blended ones add up, to (3 + 1, 2,
  // 0) and to 30 + 20 degrees. Punch and shake must end exactly where they began, hence
  // expectEqual there and not expectNear. The shake's strength of 3 bounds how far x may stray,
  // and a strength of 0 must keep y still.
  Run(R"(
    GameTween.DOBlendableMoveBy(t, V3(3, 0, 0), 1, false)
    GameTween.DOBlendableMoveBy(t, V3(1, 2, 0), 0.5, true)
    GameTween.DOBlendableRotateBy(t, V3(0, 30, 0), 1, 0)
    GameTween.DOBlendableRotateBy(t, V3(0, 20, 0), 0.5, 0)
    rect, reach = add(Velto.RectTransform), V2(0, 0)
    GameTween.DOPunchScale(rect, V3(1, 1, 1), 1, 10, 0.5)
    GameTween.DOShakeAnchorPos(rect, 1, V3(3, 0, 99), 10, 45, false):OnUpdate(function()
      local at = rect.anchoredPosition
      reach = V2(math.max(reach.x, math.abs(at.x)), math.max(reach.y, math.abs(at.y)))
    end))");
  Frames(10);
  Run(R"(
    expectNear({t.position, t.eulerAngles.y}, {V3(4, 2, 0), 50}, 0.001)
    expectEqual({rect.anchoredPosition3D, rect.localScale}, {V3(0, 0, 0), V3(1, 1, 1)})
    assert(reach.x > 0 and reach.x <= 3 and reach.y == 0))");
}

// Each blending tween keeps to what it has added itself: to a colour, from a value, and in the
// loops of a sequence, which go on from where it got to.
TEST_F(TweenTest, BlendingTweensKeepToTheirOwnChange) {
  // The second colour tween starts from (0.1, 0.05, 0), so its own change is (-0.1, -0.05, 0.5).
  // Added to the first one's full (1, 0.5, 0) that makes (0.9, 0.45, 0.5). From puts `back` at 1 +
  // 2 = 3 at once, and it then travels home to 1.
  Run(R"(
    label = add(Velto.UI.Text)
    label.color = Velto.Color(0, 0, 0, 1)
    linear(GameTween.DOBlendableColor(label, Velto.Color(1, 0.5, 0, 1), 1))
    -- This one takes its start after the first one's step, a tenth of the way to red and green.
    linear(GameTween.DOBlendableColor(label, Velto.Color(0, 0, 0.5, 1), 1))
    local step = linear(GameTween.DOBlendableMoveBy(t, V3(1, 0, 0), 0.5, false))
    GameTween.Sequence():Append(step):SetLoops(3, XLoopType.Incremental)
    linear(GameTween.DOBlendableMoveBy(t, V3(0, 0, 2), 1.5, false))
    back = new()
    back.position = V3(1, 0, 0)
    linear(GameTween.DOBlendableMoveBy(back, V3(2, 0, 0), 1, false)):From(false)
    expectNear(back.position, V3(3, 0, 0)))");
  // 1.6 seconds outlasts the three loops of 0.5 seconds, each of which adds 1 to x, and the 1.5
  // seconds of the move along z.
  Frames(16);
  Run(R"(
    local c = label.color
    expectNear({c.r, c.g, c.b, c.a}, {0.9, 0.45, 0.5, 1})
    expectNear({t.position, back.position}, {V3(3, 0, 2), V3(1, 0, 0)}))");
}

TEST_F(TweenTest, LoopsOfEachKindWorkAloneAndInSequences) {
  // Both targets travel from 0 to 2 in a one-second loop, one in a single tween and the other in a
  // nested sequence followed by a second move, so they share one table of expected values. At 1.25
  // a Yoyo is on its way back, at 2 - 0.5 = 1.5, and an Incremental loop has added 2, giving 2.5.
  // Visiting loops 1, 2 and 1 again also covers a jump backwards, for which the completed loops
  // must count down.
  Run(R"(
    for kind, expected in pairs{Restart = {0.5, 0.5}, Yoyo = {1.5, 0.5}, Incremental = {2.5, 4.5}} do
      local alone, inside = new(), new()
      local inner = GameTween.Sequence():Append(moveX(inside, 1, 0.5))
      for target, tween in pairs{
        [alone] = moveX(alone, 2, 1),
        [inside] = GameTween.Sequence():Append(inner):Append(moveX(inside, 2, 0.5)),
      } do
        tween:SetLoops(3, XLoopType[kind])
        for _, loop in ipairs{1, 2, 1} do
          tween:Goto(loop + 0.25, false)
          expectNear(target.position.x, expected[loop])
          expectEqual(tween:CompletedLoops(), loop)
        end
        tween:Rewind(true)
        expectNear(target.position.x, 0)
      end
    end)");
}

TEST_F(TweenTest, ALongFrameCallsEachCrossedCallbackOnceInOrder) {
  // A loop of the sequence lasts 0.03 seconds, up to its last callback, so a single frame of 0.1
  // crosses both loops. SetAutoKill(false) keeps the tween alive after its end; without it there
  // would be nothing to rewind.
  Run(R"(
    local path = GameTween.DOPath(t, {V3(1, 0, 0), V3(2, 0, 0)}, 0.02, 0, 0, 10, Velto.Color(0, 0, 0, 1))
    tween = GameTween.Sequence():SetAutoKill(false):SetLoops(2, XLoopType.Restart)
        :InsertCallback(0.03, say "late"):Insert(0, path:OnWaypointChange(say "at "))
        :PrependCallback(say "first")
        :OnStart(say "start"):OnStepComplete(say "step"):OnComplete(say "done"):OnRewind(say "rewound"))");
  Frames(2);
  EXPECT_THAT(TakePrints(), ElementsAre("start", "first", "at 1", "at 2", "late", "step", "first",
                                        "at 1", "at 2", "late", "step", "done"));
  // The smooth rewind plays back one loop, not both, and meets the waypoints in falling order.
  // "late" sits at the very end, where the tween already stands, and isn't called again.
  Run("tween:SmoothRewind()");
  Frames(2);
  EXPECT_THAT(TakePrints(), ElementsAre("at 1", "at 0", "first", "rewound"));
  Run("expectEqual({t.position.x, tween:IsPlaying(), tween:IsActive()}, {0, false, true})");
}

TEST_F(TweenTest, TheStartValueIsTakenAfterTheDelay) {
  Run(R"(tween = moveX(t, 10, 1):SetDelay(0.2):OnStart(say "start"):OnKill(say "kill"))");
  // 0.1 seconds in, the delay of 0.2 is still running, so moving the object to 5 here sets where
  // the tween will start.
  Frames(1);
  Run("t.position = V3(5, 0, 0); expectEqual(tween:IsInitialized(), false)");
  // Four frames make 0.4 seconds, 0.2 of them after the delay: 5 + (10 - 5) * 0.2 = 6. The changed
  // end value then starts from that 6 and needs 0.3 seconds to reach 0, so the next frame shows 4.
  Frames(3);
  Run(R"(
    expectNear(t.position.x, 6)
    expectError("cannot end at", tween.ChangeEndValue, tween, V3(), 1, false)
    tween:ChangeEndValue(0, 0.3, true))");
  Frames(1);
  // Kill without an argument first takes the tween to its end, so x jumps from 4 to 0. Callers
  // that want the object left where it is pass false. A dead tween reports no loops.
  Run("expectNear(t.position.x, 4); tween:Kill(); expectEqual({t.position.x, tween:Loops()}, {0, "
      "0})");
  EXPECT_THAT(TakePrints(), ElementsAre("start", "kill"));
}

// The true passed to SetUpdate makes `free` ignore the time scale: five frames still bring it
// halfway, while the other tween stays at 0.
TEST_F(TweenTest, OnlyAnIndependentTweenMovesAtTimeScaleZero) {
  Run(R"(
    Velto.Time.timeScale = 0
    free = new()
    moveX(t, 1, 1)
    moveX(free, 1, 1):SetUpdate(XUpdateType.Late, true))");
  Frames(5);
  Run("expectNear({t.position.x, free.position.x}, {0, 0.5})");
}

// A playing tween's step is settled when its settings change, not in every frame.
TEST_F(TweenTest, APlayingTweenHeedsTheDelayItRestartsWithAndTheClockItTakesUp) {
  Run(R"(
    delayed, free = new(), new()
    restarted = moveX(delayed, 1, 1)
    switched = moveX(free, 1, 1))");
  // Both tweens are at 0.2 when their settings change. The restart sends one back to 0 with a
  // delay of 0.3 that runs on scaled time, so it stands still during the two frames at scale 0,
  // while the other goes on to 0.4.
  Frames(2);
  Run(R"(
    restarted:SetDelay(0.3):Restart(true)
    switched:SetUpdate(XUpdateType.Normal, true)
    Velto.Time.timeScale = 0)");
  Frames(2);
  Run("expectNear({delayed.position.x, free.position.x}, {0, 0.4})");
  // With the clock running again, two frames use up 0.2 of the delay. Two more pass its end by
  // 0.1, which is where the object then stands.
  Run("Velto.Time.timeScale = 1");
  Frames(2);
  Run("expectNear({delayed.position.x, free.position.x}, {0, 0.6})");
  Frames(2);
  Run("expectNear(delayed.position.x, 0.1)");
}

// A clock that stands still moves no tween, and so calls back none, not even one that waits out its
// delay or plays inside a sequence.
TEST_F(TweenTest, AtTimeScaleZeroADelayedOrSequencedTweenGetsNoUpdate) {
  Run(R"(
    delayed = moveX(t, 1, 1):OnUpdate(say "delayed")
    GameTween.Sequence():Append(moveX(new(), 1, 1):OnUpdate(say "inner")))");
  Frames(1);
  Run(R"(delayed:SetDelay(0.5):Restart(true); Velto.Time.timeScale = 0)");
  // The first frame ran at normal speed and printed from both callbacks. Those words are dropped
  // here so that just the still frames are judged.
  TakePrints();
  Frames(2);
  EXPECT_THAT(TakePrints(), ElementsAre());
}

// The late step runs only while some tween asks for it, so taking that phase over must ask too.
TEST_F(TweenTest, ATweenThatTakesTheSettingsOfAnEndedLateOneMovesInTheLateStep) {
  // The late tween is killed and frames pass before its settings are copied, so `model` itself
  // can't be what keeps the late step running.
  Run("model = moveX(new(), 1, 1):SetUpdate(XUpdateType.Late, false); model:Kill()");
  Frames(3);
  Run("moveX(t, 1, 1):SetAS(model)");
  Frames(5);
  Run("expectNear(t.position.x, 0.5)");
}

TEST_F(TweenTest, KillingGoesByTargetOrIdAndMayHappenAnywhere) {
  // Ids are compared by type and identity: "1" doesn't match the number 1, and a new empty table
  // doesn't match `key`. Nil matches nothing. The jump on t dies by its target, so KillTween finds
  // none left there. On the group, true completes the fade, which sets alpha to 0.25 and prints
  // "faded".
  Run(R"(
    local key, group = {}, add(Velto.CanvasGroup)
    for _, id in ipairs{"a", "a", 1, key} do moveX(new(), 1, 1):SetId(id) end
    GameTween.DOJump(t, V3(3, 0, 0), 1, 1, 1, false)
    XTween(TheSlidekit.CanvasDOFade(group, 0.25, 1, 5)):OnComplete(say "faded")
    local Kill = GameTween.Kill
    expectEqual({Kill("a"), Kill("1"), Kill(1), Kill({}), Kill(key), Kill(nil), Kill(t)}, {2, 0, 1, 0, 1, 0, 1})
    expectEqual({TheSlidekit.KillTween(t, true), TheSlidekit.KillTween(group, true), group.alpha}, {0, 1, 0.25})

    local doomed = new()
    moveX(doomed, 1, 1):OnKill(say "never"):OnUpdate(function() Velto.Object.DestroyImmediate(doomed.sceneObject) end)
    local sequence = GameTween.Sequence()
    sequence:AppendCallback(function() sequence:Kill(false); moveX(t, 7, 0) end):AppendCallback(say "never")
    again = moveX(new(), 1, 0.1)
    again:OnComplete(function() again:Restart(true) end))");
  // A tween whose target is destroyed ends without its OnKill. The sequence that kills itself in
  // its first callback doesn't reach the second, but the zero-length move started there still
  // lands on 7. `again` restarts from inside OnComplete and so outlives its own completion.
  Frames(3);
  Run("expectEqual({t.position.x, again:IsPlaying()}, {7, true})");
  EXPECT_THAT(TakePrints(), ElementsAre("faded"));
}

// Most frames step most tweens in the middle of a loop; what an earlier callback did in the same
// frame still counts there.
TEST_F(TweenTest, AFrameInTheMiddleOfLoopsHeedsWhatEarlierCallbacksDid) {
  // The first tween created is also the first updated, so what its third update does takes effect
  // before the others are stepped in that frame. The victim and the doomed tween thus get two
  // updates each. A kill calls OnKill; destroying the target doesn't. The paused tween has to
  // notice its lost target although it gets no update.
  Run(R"(
    yoyo, steps, doomed, idle = new(), new(), new(), new()
    local updates = 0
    moveX(new(), 1, 1):OnUpdate(function()
      updates = updates + 1
      if updates ~= 3 then return end
      victim:Kill(false)
      Velto.Object.DestroyImmediate(doomed.sceneObject)
      Velto.Object.DestroyImmediate(idle.sceneObject)
    end)
    moveX(yoyo, 1, 0.5):SetLoops(2, XLoopType.Yoyo)
    moveX(steps, 1, 0.5):SetLoops(2, XLoopType.Incremental)
    victim = moveX(new(), 1, 1):OnUpdate(say "victim"):OnKill(say "victim killed")
    late = moveX(doomed, 1, 1):OnUpdate(say "doomed"):OnKill(say "never")
    paused = moveX(idle, 1, 1):OnUpdate(say "never")
    paused:Pause()
    reached = {}
    GameTween.DOPath(new(), {V3(1, 0, 0), V3(2, 0, 0)}, 0.6, 0, 0, 10, Velto.Color(0, 0, 0, 1))
        :OnWaypointChange(function(index) reached[#reached + 1] = index end))");
  // The path uses the default ease: after 0.2 of 0.6 seconds it has covered 1 - (2/3) * (2/3) =
  // 0.56 of its length and passed the first of two waypoints. A linear path would not have reached
  // it yet.
  Frames(2);
  Run("expectEqual(reached, {1})");
  // At 0.7 seconds both loops of 0.5 are 0.2 into their second round: the Yoyo is back at 1 - 0.4
  // and the Incremental one on at 1 + 0.4.
  Frames(5);
  Run(R"(
    expectEqual(reached, {1, 2})
    expectNear({yoyo.position.x, steps.position.x}, {0.6, 1.4})
    expectEqual({victim:IsActive(), late:IsActive(), paused:IsActive()}, {false, false, false}))");
  EXPECT_THAT(TakePrints(), ElementsAre("victim", "doomed", "victim", "doomed", "victim killed"));
}

TEST_F(TweenTest, MisuseIsAnErrorAndAFailingGetterLogsOnce) {
  // Each wrong call must fail in the call itself, with a message that contains the given words.
  // The endless Yoyo of 1e-30 seconds would need more loops in one frame than could be played one
  // by one, so the frames below must still come to an end.
  Run(R"(
    local outer, inner, dead = XSequence(), XSequence(), moveX(t, 1, 1)
    dead:Kill()
    outer:Append(inner)
    expectError("dead", outer.Append, outer, dead)
    expectError("already", outer.Append, outer, inner)
    expectError("itself", outer.Append, outer, outer)
    expectError("inside another", inner.Append, inner, outer)
    expectError("Tween is null", XTween, nil)
    expectError("getter", GameTween.ToAlpha, nil, print, 1, 1)
    expectError("duration", GameTween.ToArray, print, print, {V3()}, {})
    expectError("waypoint", GameTween.DOPath, t, {}, 1, 0, 0, 10, Velto.Color(0, 0, 0, 1))
    expectError("NaN", outer.AppendInterval, outer, 0 / 0)
    moveX(t, 1, 1e-30):SetLoops(-1, XLoopType.Yoyo)
    broken = GameTween.ToAlpha(function() error("no colour") end, print, 1, 1)
    local box = XSequence()
    orphan = GameTween.ToAlpha(function() box:Kill(); return Velto.Color(0, 0, 0, 1) end, print, 0, 1)
    box:Append(orphan:SetSpeedBased(true)))");
  Frames(3);
  // The getter throws when the tween first asks for its start value. The tween dies from that, so
  // the two frames after it add no second error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no colour")));
  EXPECT_FALSE(Eval<bool>("broken:IsActive()"));
  // Its sequence died while taking it in, so it died too rather than wait in no sequence for ever.
  EXPECT_FALSE(Eval<bool>("orphan:IsActive()"));
}

// Typing stops halfway through the visible characters, so tags must be told apart from text. A
// capital B counts as a tag and is closed in lower case, and crossed tags are closed in the order
// the text needs. A size that is no number, or an end tag with no start, is plain text:
// "<size=x>ab" has ten characters and shows five.
TEST_F(TweenTest, TypingKnowsTheSameTagsAsTheText) {
  Run(R"(
    for to, halfWay in pairs{
      ["<B>ab</B>"] = "<B>a</b>",
      ["<b><color=red>a</b>bcd</color>"] = "<b><color=red>a</b>b</color>",
      ["<size=x>ab"] = "<size",
      ["</b>"] = "</",
    } do
      local label = add(Velto.UI.Text)
      linear(GameTween.DOText(label, to, 1, true, XScrambleMode.None)):Goto(0.5, false)
      expectEqual(label.text, halfWay)
    end)");
}

// Steps of a millisecond are far finer than a frame, so no swing of the 0.1-second punch is
// skipped. Each change of x from zero or below to above zero counts as one swing outward.
TEST_F(TweenTest, APunchOscillatesVibratoTimesHoweverShortItIs) {
  Run(R"(
    local punch, outward, x = GameTween.DOPunchPosition(t, V3(1, 0, 0), 0.1, 4, 1, false), 0, 0
    for step = 1, 99 do
      punch:Goto(step / 1000, false)
      if x <= 0 and t.position.x > 0 then outward = outward + 1 end
      x = t.position.x
    end
    expectEqual(outward, 4))");
}

TEST_F(TweenTest, APathInAnIncrementalSequenceGoesOnFromItsEndAndALimitedLookKeepsOtherAngles) {
  // Each loop shifts the path by its whole run of (1, 1, 0). At 2.5 that is (2, 2, 0) plus the
  // midpoint of a path two units long, (1, 0, 0), which makes (3, 2, 0). The look is limited to Y,
  // so only that angle turns, to 90, and 20 and 10 survive.
  Run(R"(
    local path = GameTween.DOPath(t, {V3(1, 0, 0), V3(1, 1, 0)}, 1, 0, 0, 10, Velto.Color(0, 0, 0, 1))
    GameTween.Sequence():Append(linear(path)):SetLoops(3, XLoopType.Incremental):Goto(2.5, false)
    expectNear(t.position, V3(3, 2, 0))
    t.eulerAngles = V3(20, 0, 10)
    GameTween.DOLookAt(t, V3(9, 9, 0), 1, XAxisConstraint.Y, V3(0, 1, 0)):Complete()
    expectNear(t.eulerAngles, V3(20, 90, 10), 0.01))");
}

TEST_F(TweenTest, ATargetDestroyedInTheMiddleOfALongFrameLogsNothing) {
  // One frame holds five loops of 0.02 seconds, so time is left over when the first waypoint
  // destroys the target. The tween must stop there and not write to the dead object.
  Run(R"(
    path = GameTween.DOPath(t, {V3(1, 0, 0)}, 0.02, 0, 0, 10, Velto.Color(0, 0, 0, 1))
        :SetLoops(-1, XLoopType.Yoyo)
        :OnWaypointChange(function() Velto.Object.DestroyImmediate(t.sceneObject) end))");
  Frames(1);
  EXPECT_FALSE(Eval<bool>("path:IsActive()"));
}

// `update` holds the handle, and the tween holds `update` as setter and as callback: a ring the
// collector can only free if the ended tween drops its side. The table has weak keys, so it shows
// whether the function survived without keeping it alive.
TEST_F(TweenTest, ADeadTweenLetsGoOfFunctionsThatHoldItsHandle) {
  Run(R"(
    alive = setmetatable({}, {__mode = "k"})
    local tween
    local function update() return tween end
    alive[update] = true
    tween = GameTween.To(update, 0, 1, 0.1):OnUpdate(update))");
  Frames(3);
  GetMachine().CollectGarbage();
  Run("expectEqual(next(alive), nil)");
}

// Goto calls OnUpdate again, which calls Goto, and so on. The chain has to be cut off with an
// error before it uses up the stack.
TEST_F(TweenTest, ACallbackThatMovesItsOwnTweenForEverIsAnError) {
  Run("local tween = moveX(t, 1, 1); tween:OnUpdate(function() tween:Goto(0.5, false) end)");
  Frames(1);
  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(TweenTest, TheSmallEngineKeepsItsOwnStepOrder) {
  // The first Update only starts a tween; movement shows from the second on, in even thirds even
  // with OutBack set, and is rounded to thousandths, so 1.0004 ends as 1. The tween given no ease
  // leaves its object in place but still completes. OnComplete comes two updates after the end
  // value is reached.
  Run(R"(
    local still, done = new(), 0
    local function count() done = done + 1 end
    TinyTween.DoMove(t, V3(1.0004, 0, 0), 1.5, false):SetEase(XEase.OutBack):OnComplete(count)
    TinyTween.DoMove(still, V3(1, 0, 0), 1.5, false):OnComplete(count)
    for _, expected in ipairs{{0, 0}, {0.333, 0}, {0.667, 0}, {1, 0}, {1, 0}, {1, 2}, {1, 2}} do
      TinyTween.Update(0.5)
      expectNear({t.position.x, done, still.position.x}, {expected[1], expected[2], 0}, 1e-6)
    end

    TinyTween.DoMove(t, V3(3e30, 0, 0), 0, false):SetEase(XEase.Linear):OnComplete(function()
      expectError("callback", TinyTween.Update, 1)
      TinyTween.ClearTweens()
    end)
    TinyTween.DoMove(still, V3(), 0, false):OnComplete(count)
    TinyTween.Update(0); TinyTween.Update(0)
    expectNear(t.position.x, 2147483.75, 0.5)
    TinyTween.Update(1); TinyTween.Update(1)
    expectEqual(done, 2))");
}

// The same ring of callback and handle as above, broken this time by clearing a tween that never
// ran to its end.
TEST_F(TweenTest, AClearedTinyTweenLetsGoOfItsCallback) {
  Run(R"(
    held = setmetatable({}, {__mode = "k"})
    local move
    local function done() return move end
    move = TinyTween.DoMove(Velto.SceneObject("moved").transform, V3(), 1, false):OnComplete(done)
    held[done] = true
    TinyTween.ClearTweens())");
  Frames(2);
  GetMachine().CollectGarbage();
  EXPECT_TRUE(Eval<bool>("next(held) == nil"));
}

// Three levels of 100 loops hold a million plays of the innermost tween. Complete must reach the
// end value without showing each of them, and 50000 setter calls is the ceiling.
TEST_F(TweenTest, CompletingLoopsWithinLoopsTakesBoundedWork) {
  Run(R"(
    local shown, value = 0
    local tween = GameTween.To(function(v) shown, value = shown + 1, v end, 0, 1, 1)
    for _ = 1, 3 do tween = GameTween.Sequence():Append(tween:SetLoops(100)) end
    tween:Complete()
    assert(shown < 50000, shown)
    expectEqual(value, 1))");
}

}  // namespace
