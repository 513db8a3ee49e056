/*
 * Plays touches, wheel turns and script writes against one scroll view and reads back the
 * content's offset, the view's velocity and its scrollbar. The fixture builds view and content as
 * Lua globals, which the later chunks and the C++ helpers use by name. Input takes effect over
 * frames, so the tests alternate between playing events, letting frames pass and comparing. They
 * cover dragging and flinging, the two ways of treating an end, the change event, and what brings
 * a fling to a halt.
 */
#include "UITest.h"

namespace {

// A view of 100 by 100 in the lower left corner, over a content 1000 high whose top starts at the
// view's top, scrolling vertically.
class ScrollViewTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Anchor and pivot at the top make the content's y the distance scrolled: 0 at the top, 1000 -
    // 100 = 900 at the end. The normalized position runs the other way, from 1 down to 0.
    Run(R"(
      view = attach(box(canvas, BLUE, 0, 0, 100, 100), UI.ScrollView)
      attach(view, UI.RectMask)
      view.horizontal = false
      local object = Velto.SceneObject("Content", view.transform)
      content = object:AddComponent(Velto.RectTransform)
      content.anchorMin, content.anchorMax, content.pivot = V2(0, 1), V2(1, 1), V2(0.5, 1)
      content.sizeDelta, content.anchoredPosition = V2(0, 1000), V2(0, 0)
      view.content = content
      function y() return content.anchoredPosition.y end
      -- A bar with a handle at the view's right, driven by the view.
      function addBar()
        bar = attach(box(canvas, WHITE, 100, 0, 20, 100), UI.Scrollbar)
        bar.direction = UI.Scrollbar.Direction.BottomToTop
        bar.handle = box(bar, RED, 0, 0, 20, 0).transform
        view.verticalScrollbar = bar
      end
    )");
    Frames();
  }

  float Y() { return Eval<float>("y()"); }

  // Presses at the point, moves by the steps one frame each, and lifts unless told not to.
  void Drag(float x, float y, std::initializer_list<float> steps, bool lift = true) {
    Play({velto::Format("touch down 0 {0} {1}", x, y)});
    // The steps add up in y, so each is relative to the last point; a positive one moves the
    // finger up and the content with it.
    for (const float step : steps) Play({velto::Format("touch move 0 {0} {1}", x, y += step)});
    if (lift) Play({"touch up 0"});
  }
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndAFlingSlowsInRealTime) {
  // The finger travels 40, but the first 20 only start the drag, which leaves 10 + 10 for the
  // content.
  Drag(50, 10, {20, 10, 10}, false);
  EXPECT_FLOAT_EQ(Y(), 20);  // the drag begins once the finger has moved far enough
  // With the time scale at 0 a fling that used scaled time would stand still.
  Run("Velto.Time.timeScale = 0");
  Drag(50, 50, {15, 15, 15});
  float before = Y();
  float lastStep = 1e9f;
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    const float step = Y() - before;
    EXPECT_GT(step, 0) << frame;
    EXPECT_LT(step, lastStep) << frame;
    lastStep = step;
    before = Y();
  }
  const float speed = Eval<float>("view.velocity.y");
  // The function adds a frame's time whenever it is called, so it must be asked once a frame. The
  // limit is just under 1 so that rounding in the sum does not cost another frame.
  Run(R"(
    local elapsed = 0
    function aSecondPassed()
      elapsed = elapsed + Velto.Time.unscaledDeltaTime
      return elapsed >= 0.999
    end
  )");
  FramesUntil("aSecondPassed()");
  EXPECT_NEAR(Eval<float>("view.velocity.y") / speed, 0.135f, 0.02f);
  // The velocity has to reach exactly 0 and not just creep towards it, or the content would keep
  // moving by tiny amounts.
  FramesUntil("view.velocity.y == 0");
  before = Y();
  Frames(3);
  EXPECT_EQ(Y(), before);
}

TEST_F(ScrollViewTest, PastAnEndElasticGivesWayAndSpringsBackWhileClampedStops) {
  Drag(50, 50, {-10, -40}, false);
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -40);  // follows less than the finger
  // The finger goes 400 down, far off the screen, and the content still gives way by less than
  // 100.
  Drag(50, 50, {-100, -100, -100, -100}, false);
  EXPECT_GT(Y(), -100);  // never more than the view's length
  Play({"touch up 0"});
  Frames(30);
  EXPECT_NEAR(Y(), 0, 1e-3f);
  EXPECT_EQ(Eval<float>("view.verticalNormalizedPosition"), 1);

  Run("view.movementType = UI.ScrollView.MovementType.Clamped");
  Drag(50, 50, {-10, -40});
  EXPECT_EQ(Y(), 0);
  // Starts from the other end, where the offset is 900 and a drag upwards has nowhere to go.
  Run("view.verticalNormalizedPosition = 0");
  Frames();
  EXPECT_FLOAT_EQ(Y(), 900);
  Drag(50, 50, {20, 40, 40});
  // Gives a fling left over from the drag time to show itself.
  Frames(20);
  EXPECT_FLOAT_EQ(Y(), 900);
  EXPECT_EQ(Eval<float>("view.verticalNormalizedPosition"), 0);
}

TEST_F(ScrollViewTest, ItTellsOfEveryChangeOnceAndDrivesItsBar) {
  Run(R"(
    addBar()
    changes = {}
    view.onValueChanged:AddListener(function(position) changes[#changes + 1] = position.y end)
  )");
  Frames();
  // The view shows 100 of 1000, so the handle is a tenth of the bar. At value 1 it covers y 90 to
  // 100, hence red at 95 and the white track at 50.
  EXPECT_EQ(Eval<float>("bar.value"), 1);
  EXPECT_NEAR(Eval<float>("bar.size"), 0.1f, 1e-5f);
  EXPECT_EQ(ColorsAt({{110, 95}, {110, 50}}), "RW");

  Run("content.anchoredPosition = V2(0, 450)");  // written by someone else
  // Several frames pass, yet the list must hold a single entry: 1 - 450 / 900 = 0.5. Attaching the
  // bar and the first frame must have told nothing.
  Frames(3);
  Run("expectEqual(changes, {0.5}) expectNear(bar.value, 0.5)");
  // A page is the bar's size of 0.1, which is 0.1 * 900 = 90 units of content: 450 + 90 = 540.
  Tap(110, 5);  // a press on the track pages towards it
  Run("expectNear(bar.value, 0.4) expectNear(y(), 540)");

  Run("view.movementType = UI.ScrollView.MovementType.Clamped view.scrollSensitivity = 30");
  // Two notches of 30 units take 540 back to 480.
  Play({"mouse move 50 50", "mouse wheel 2"});
  EXPECT_FLOAT_EQ(Y(), 480);  // the wheel turned up shows what is above

  // A content shorter than the view has nothing to scroll; the position is then 1 and the bar's
  // size stops at 1 instead of 100 / 50.
  Run("content.sizeDelta = V2(0, 50) content.anchoredPosition = V2(0, 0)");
  Frames();
  Run("expectEqual(view.verticalNormalizedPosition, 1) expectEqual(bar.size, 1)");
}

// A list that the view drives rebinds its cards only when told, also when its window opens again.
TEST_F(ScrollViewTest, AMoveInTheFrameOfAReopeningOrANewBarIsTold) {
  // The bar is made here without addBar, which would connect it at once; the test connects it
  // later, together with a move.
  Run(R"(
    changes = {}
    view.onValueChanged:AddListener(function(position) changes[#changes + 1] = position.y end)
    bar = attach(box(canvas, WHITE, 100, 0, 20, 100), UI.Scrollbar)
    bar.direction = UI.Scrollbar.Direction.BottomToTop
  )");
  // Switching off, switching on and moving share one chunk, so no frame comes between them. A view
  // that took the position it finds on waking as already told would swallow the change.
  Run("view.sceneObject:SetActive(false) view.sceneObject:SetActive(true) content.anchoredPosition "
      "= V2(0, 450)");
  Frames();
  Run("view.enabled = false content.anchoredPosition = V2(0, 900) view.enabled = true");
  Frames();
  Run("view.verticalScrollbar = bar content.anchoredPosition = V2(0, 0)");
  Frames();
  Run("expectEqual(changes, {0.5, 0, 1}) expectEqual(bar.value, 1)");
}

TEST_F(ScrollViewTest, APlaceSetByTheScriptOrTheBarStopsAFling) {
  Run(R"(
    addBar()
  )");
  for (const char* stop : {"bar", "script"}) {
    Run("content.anchoredPosition = V2(0, 300)");
    Drag(50, 10, {20, 20, 20});
    Frames(2);
    // Without a running fling the checks below would pass for nothing.
    ASSERT_GT(Eval<float>("view.velocity.y"), 100) << stop;
    if (stop == std::string("bar")) {
      Tap(110, 5);  // a page down
    } else {
      Run("view.verticalNormalizedPosition = 0.25");
    }
    // The place is read right after the stop, before another frame, so even one further step of
    // the fling would show.
    const float placed = Y();
    Frames(5);
    EXPECT_EQ(Y(), placed) << stop;
    EXPECT_EQ(Eval<float>("view.velocity.y"), 0) << stop;
  }
}

TEST_F(ScrollViewTest, OnlyTheFirstFingerDragsAndAPressStopsAFling) {
  Run(R"(
    clicks = 0
    local button = attach(box(content, GREEN, 0, 900, 100, 100), UI.Button)
    button.onClick:AddListener(function() clicks = clicks + 1 end)
  )");
  Drag(50, 10, {20, 20}, false);
  // The second finger moves 60 down while the first has gone up. Had the view followed it, the
  // velocity checked below would not be positive.
  Play({"touch down 1 50 60", "touch move 1 50 10", "touch move 1 50 0", "touch up 1"});
  Play({"touch up 0"});
  EXPECT_EQ(Eval<int>("clicks"), 0);  // the press on the button became a drag
  Frames(2);
  EXPECT_GT(Eval<float>("view.velocity.y"), 0);
  // The content has moved up a little, but the button still lies under this point, so the press
  // both halts the fling and can become a click.
  Play({"touch down 0 50 50"});
  EXPECT_EQ(Eval<float>("view.velocity.y"), 0);
  const float held = Y();
  Frames(5);
  EXPECT_EQ(Y(), held);
  Play({"touch up 0"});
  // The finger did not move this time, so lifting it counts as a click.
  EXPECT_EQ(Eval<int>("clicks"), 1);
}

}  // namespace
