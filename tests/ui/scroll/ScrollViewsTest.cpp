/*
 * Drives three kinds of scroll view with scripted touches and direct position changes, then
 * compares where their contents end up. The fixture's SetUp defines script helpers that build a
 * view with its content, and the tests mix script, run through Run and Eval, with calls on the C++
 * components. Script globals such as view, content and events carry state from one Run to the next
 * within a test. Positions settle over frames, so the tests step with Frames between a change and
 * most of its checks. The last test does without the fixture: it plays a whole game script with a
 * recorded touch list and reads what the script prints.
 */
#include "support/PlayerRun.h"
#include "ui/scroll/EmbattleScrollComponent.h"
#include "ui/scroll/UITiltScrollRectComponent.h"
#include "velto/ui/UITest.h"

namespace {

using velto::Handle;
using velto::SceneObject;

// Views of 100 by 100 at the lower left, with a content 1000 high whose top starts at the view's.
class ScrollViewsTest : public UITest {
 protected:
  // The helpers are script globals, so that later Run calls can use them. Anchors and pivot at the
  // top left make anchoredPosition.y read as the distance scrolled: 0 at the top, 1000 - 100 = 900
  // at the bottom, and negative while the content is pulled past its top.
  void SetUp() override {
    UITest::SetUp();
    Run(R"(
      function makeView(class, x)
        local view = attach(box(canvas, BLUE, x or 0, 0, 100, 100), class)
        attach(view, UI.RectMask)
        local content = Velto.SceneObject("Content", view.transform):AddComponent(Velto.RectTransform)
        content.anchorMin, content.anchorMax, content.pivot = V2(0, 1), V2(0, 1), V2(0, 1)
        content.sizeDelta = V2(100, 1000)
        view.content, view.horizontal = content, false
        return view, content
      end
      -- A touch view with a vertical bar at its right.
      function makeBarredTouchView()
        local view, content = makeView(UITouchScrollRect)
        local bar = attach(box(canvas, WHITE, 100, 0, 20, 100), UI.Scrollbar)
        bar.direction, bar.handle = UI.Scrollbar.Direction.BottomToTop, box(bar, RED, 0, 0, 20, 0).transform
        view.verticalScrollbar = bar
        return view, content
      end
    )");
  }

  // The expression must yield a scene object, not a component, which is why callers write
  // "leftContent.sceneObject" for a rect transform.
  template <class T>
  T& Add(std::string_view object) {
    return Eval<Handle<SceneObject>>(object)->AddComponent<T>();
  }
};

// The callback stores the reported pull together with the content's position at that very moment,
// because comparing after the drag would pair old reports with a later position.
TEST_F(ScrollViewsTest, ATouchViewReportsItsPullAndFreezesWhenReleasedAtAnEnd) {
  Run(R"(
    view, content = makeBarredTouchView()
    reports, events = {}, {}
    view.onPassTopOver = function(over) reports[#reports + 1] = {over, -content.anchoredPosition.y} end
    view.onBeginDrag = function() events[#events + 1] = "begin" end
    view.onEndDrag = function() events[#events + 1] = "end" end
  )");
  Frames();
  // The finger goes down by 40, which drags the content below its top and makes anchoredPosition.y
  // negative; the report is the same distance as a positive number.
  Play({"touch down 0 50 50", "touch move 0 50 30", "touch move 0 50 20", "touch move 0 50 10"});
  Run(R"(
    assert(#reports >= 2)
    for _, report in ipairs(reports) do expectNear(report[1], report[2]) end
  )");
  Play({"touch up 0"});
  // The position is read right after the release and must be exactly the same 20 frames later. An
  // ordinary elastic view would have moved back towards 0 by then.
  const float pulled = Eval<float>("content.anchoredPosition.y");
  EXPECT_LT(pulled, -5);
  Frames(20);
  EXPECT_EQ(Eval<float>("content.anchoredPosition.y"), pulled);
  // One begin and one end belong to the whole gesture. SetEndDrag is what lifts the freeze, and 40
  // frames are enough for the content to come back to its top.
  Run(R"(
    expectEqual(events, {"begin", "end"})
    view:SetEndDrag()
  )");
  Frames(40);
  EXPECT_NEAR(Eval<float>("content.anchoredPosition.y"), 0, 1e-3f);

  // With 900 hidden, 1 - 100 / 900 places the content at 100. Asking for 100.005 next must leave
  // it there, since the tolerance of 0.001 would catch a move of 0.005. The sideways view likewise
  // ignores a step of 0.05 and keeps its y of 7, but the real move to 0.5 gives x = -0.5 * 900 =
  // -450 and also sets y to 0.
  Run(R"(
    reports = {}
    view.movementType = UI.ScrollView.MovementType.Unrestricted
    view.verticalNormalizedPosition = 1 - 100 / 900
    expectNear(content.anchoredPosition.y, 100, 1e-3)
    view.verticalNormalizedPosition = 1 - 100.005 / 900
    expectNear(content.anchoredPosition.y, 100, 1e-3)

    local sideways, sidewaysContent = makeView(UITouchScrollRect, 100)
    sideways.horizontal, sideways.vertical = true, false
    sidewaysContent.sizeDelta = V2(1000, 100)
    sidewaysContent.anchoredPosition = V2(0, 7)
    sideways.horizontalNormalizedPosition = 0.05 / 900
    expectEqual(sidewaysContent.anchoredPosition, V2(0, 7))
    sideways.horizontalNormalizedPosition = 0.5
    expectNear(sidewaysContent.anchoredPosition, V2(-450, 0))

    local barless = makeView(UITouchScrollRect, 100)
    barless.verticalNormalizedPosition = 0.5
    barless.verticalNormalizedPosition = 0.25
  )");
  // The barless view is set twice, yet exactly one error may be logged.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no vertical scrollbar")));
}

// Finger 0 owns the drag throughout. The first half lifts another finger while finger 0 is still
// down, the second tries several orders of lifting.
TEST_F(ScrollViewsTest, ASecondFingerNeitherBeginsNorEndsATouchViewsDrag) {
  Run(R"(
    view, content = makeBarredTouchView()
    events = {}
    view.onBeginDrag = function() events[#events + 1] = "begin" end
    view.onEndDrag = function() events[#events + 1] = "end" end
  )");
  Frames();
  Play({"touch down 0 50 50", "touch move 0 50 40", "touch move 0 50 30", "touch move 0 50 20"});
  // Finger 1 makes a full gesture of its own, long enough to count as a drag, and must add neither
  // a begin nor an end.
  Play({"touch down 1 30 50", "touch move 1 30 40", "touch move 1 30 30", "touch up 1"});
  Run(R"(expectEqual(events, {"begin"}))");
  // Finger 0 ends 30 above where it went down, so the content has to follow from below its top to
  // more than 20 past it. Had finger 1 ended the drag, the content would not move.
  Play({"touch move 0 50 60", "touch move 0 50 80"});
  EXPECT_GT(Eval<float>("content.anchoredPosition.y"), 20);  // the first finger still drags
  Play({"touch up 0"});
  Run(R"(expectEqual(events, {"begin", "end"}))");

  // The first finger lifted before the others: theirs end no drag and freeze nothing. The view is
  // pulled past its top, so a wrongly told end would freeze it there again.
  for (const char* lifts : {"0 1", "0 2 1", "1 0 2", "2 0 1"}) {
    SCOPED_TRACE(lifts);
    // The view carries over from one order to the next, so the events, a leftover freeze and the
    // position are reset before new touches.
    Run(R"(events = {} view:SetEndDrag() content.anchoredPosition = V2(0, 0))");
    Frames();
    // A pull of 20 past the top leaves something to spring back from, which the last check of the
    // loop depends on.
    Play({"touch down 0 50 50", "touch move 0 50 40", "touch move 0 50 30"});
    // Fingers 1 and 2 both go down in each round, so in the order "0 1" finger 2 is still down
    // when the checks run.
    Play({"touch down 1 30 50", "touch move 1 30 40", "touch down 2 70 50", "touch move 2 70 40"});
    // Each digit is the number of a finger to lift, in order, and the blanks between them are
    // skipped.
    for (const char lift : std::string_view(lifts)) {
      if (lift == ' ') continue;
      const std::string up = std::string("touch up ") + lift;
      // Finger 0 ends the drag and freezes the view. SetEndDrag thaws it at once, so a later lift
      // that froze it again would show as a content that does not return to 0.
      if (lift == '0') {
        Play({up});
        Run(R"(expectEqual(events, {"begin", "end"}) view:SetEndDrag())");
        continue;
      }
      // The other fingers move once more before they lift, so that a drag taken over by them would
      // show up in the events or the position.
      Play({std::string("touch move ") + lift + " 30 20", up});
    }
    Frames(40);
    Run(R"(expectEqual(events, {"begin", "end"}))");
    EXPECT_NEAR(Eval<float>("content.anchoredPosition.y"), 0, 1e-3f);  // sprung back
  }
}

// Two columns that lean away from each other are checked for their button places, for their shared
// height, and for scrolling as a pair when one view is moved.
TEST_F(ScrollViewsTest, TiltColumnsSlantApartAndCloseAHiddenButtonsGap) {
  // The tilt classes are for templates; here the pair is made by hand.
  Run(R"(
    function makeColumn(x, count)
      local object = box(canvas, BLUE, x, 0, 100, 100).sceneObject
      local content = Velto.SceneObject("Content", object.transform):AddComponent(Velto.RectTransform)
      content.anchorMin, content.anchorMax, content.pivot = V2(0, 1), V2(0, 1), V2(0, 1)
      content.sizeDelta = V2(100, 1000)
      local buttons = {}
      for i = 1, count do buttons[i] = attach(box(content, WHITE, 0, 0, 50, 30), UI.Button) end
      return object, content, buttons
    end
    leftObject, leftContent, leftButtons = makeColumn(0, 7)
    rightObject, rightContent, rightButtons = makeColumn(100, 4)
    function places(buttons)
      local all = {}
      for _, button in ipairs(buttons) do
        local p = button.transform.anchoredPosition
        all[#all + 1] = (p.x + 0) .. "," .. (p.y + 0)
      end
      return table.concat(all, " ")
    end
  )");
  auto& leftView = Add<UITiltScrollRectComponent>("leftObject");
  auto& rightView = Add<UITiltScrollRectComponent>("rightObject");
  for (auto* view : {&leftView, &rightView}) view->horizontal = false;
  // The content is handed over as a raw pointer taken from the script's handle; the script globals
  // leftContent and rightContent name the same objects in the later checks.
  leftView.SetContent(Eval<Handle<velto::RectTransform>>("leftContent").Get());
  rightView.SetContent(Eval<Handle<velto::RectTransform>>("rightContent").Get());
  auto& left = Add<UITiltLayoutGroupComponent>("leftContent.sceneObject");
  auto& right = Add<UITiltLayoutGroupComponent>("rightContent.sceneObject");
  for (auto* layout : {&left, &right}) {
    layout->mCellSize = {50, 30};
    layout->mSpacing = {0, 10};
  }
  // Each layout points at the view of the opposite column, not at its layout. Both links are set
  // before the first frame, as the first layout already needs the other column's length.
  left.isLeft = true;
  left.mGemini = &rightView;
  right.mGemini = &leftView;
  Frames();
  // Three buttons of 50 fit a row and rows lie 30 + 10 = 40 apart, each shifted by another 18, so
  // the seventh button is at 36,-80. The right column mirrors the x values. Three rows give 3 * 30
  // + 2 * 10 = 110; the right column has two rows, 70 high, but takes 110 as well.
  Run(R"(
    expectEqual(places(leftButtons), "0,0 50,0 100,0 18,-40 68,-40 118,-40 36,-80")
    expectEqual(places(rightButtons), "0,0 -50,0 -100,0 -18,-40")
    expectEqual(leftContent.rect.height, 110)
    expectEqual(rightContent.rect.height, 110)  -- as tall as the longer column

    leftButtons[2].sceneObject:SetActive(false)
  )");
  // Hiding a button does not by itself move the others: the places are the same after a frame.
  Frames();
  Run(R"(expectEqual(places(leftButtons), "0,0 50,0 100,0 18,-40 68,-40 118,-40 36,-80"))");
  // Revert lays the column out anew without the hidden button. That one keeps its old 50,0, which
  // is why the place appears twice, while the third button moves into it and the rest follow by
  // one.
  left.Revert();
  Frames();
  // The layout had shrunk the content to 110, which leaves hardly anything to scroll, so the
  // height is put back to 1000 first.
  Run(R"(
    expectEqual(places(leftButtons), "0,0 50,0 50,0 100,0 18,-40 68,-40 118,-40")
    leftContent.sizeDelta = V2(100, 1000)
  )");
  // Scrolling the left view alone must carry the right one with it. Both slide sideways by 0.129
  // of the distance, in opposite directions: at y = 900 that is 116.1 to the left and to the
  // right.
  leftView.SetVerticalNormalizedPosition(0);
  Run(R"(
    local y = leftContent.anchoredPosition.y
    assert(y > 800)
    expectNear(leftContent.anchoredPosition, V2(-0.129 * y, y))
    expectNear(rightContent.anchoredPosition, V2(0.129 * y, y))
  )");
  // The value fits a float, but multiplied by the hidden height it overflows to infinity.
  leftView.SetVerticalNormalizedPosition(1e38f);  // too far to place: the pair stays, silently
  Run("expectNear(rightContent.anchoredPosition.x, 0.129 * leftContent.anchoredPosition.y)");
}

// The container starts at -32.5 with the view at its top and reaches 32.5 at the bottom, a path of
// 65 centred on 0.
TEST_F(ScrollViewsTest, AnEmbattleContainerSlidesBetweenItsEnds) {
  Run(R"(
    view, content = makeView(UI.ScrollView)
    local container = Velto.SceneObject("Container", view.transform):AddComponent(Velto.RectTransform)
    container.sizeDelta = V2(100, 50)
  )");
  Add<EmbattleScrollComponent>("view.sceneObject");
  Frames(2);
  EXPECT_FLOAT_EQ(Eval<float>("view.transform:Find('Container').anchoredPosition.x"), -32.5f);
  // The new scroll position reaches the container with the next frame, so the check follows a
  // Frames call.
  Run("view.verticalNormalizedPosition = 0");
  Frames();
  EXPECT_FLOAT_EQ(Eval<float>("view.transform:Find('Container').anchoredPosition.x"), 32.5f);
}

// A touch view 100 by 100 at x 100, y 70 of the player's screen over a content 1000 high, with a
// bar at its right. While the finger is down it checks each report past the top against the pull
// that the content shows; then it prints how often the view reported while frozen, whether the
// content stayed where the finger left it, and where it rests once the script has seen the end.
constexpr const char* kTouchViewGame = R"(
local UI, V2 = Velto.UI, Velto.Vector2

local function place(object, parent, x, y, width, height)
  local rect = object:AddComponent(Velto.RectTransform)
  object.transform:SetParent(parent, false)
  rect:AttachToEdge(Velto.RectEdge.Left, x, width)
  rect:AttachToEdge(Velto.RectEdge.Bottom, y, height)
  return rect
end

function main()
  Velto.SceneObject("Events"):AddComponent(UI.EventSystem)
  local canvas = Velto.SceneObject("TouchCanvas")
  canvas:AddComponent(UI.GraphicRaycaster)
  local viewObject = Velto.SceneObject("View")
  place(viewObject, canvas.transform, 100, 70, 100, 100)
  viewObject:AddComponent(UI.Image)
  local view = viewObject:AddComponent(UITouchScrollRect)
  view.horizontal = false
  local content = place(Velto.SceneObject("Content"), viewObject.transform, 0, 0, 100, 1000)
  content.anchorMin, content.anchorMax, content.pivot = V2(0, 1), V2(0, 1), V2(0, 1)
  content.anchoredPosition, content.sizeDelta = V2(0, 0), V2(100, 1000)
  view.content = content
  local bar = Velto.SceneObject("Bar")
  place(bar, canvas.transform, 200, 70, 10, 100)
  bar:AddComponent(UI.Image)
  local scrollbar = bar:AddComponent(UI.Scrollbar)
  scrollbar.direction = UI.Scrollbar.Direction.BottomToTop
  view.verticalScrollbar = scrollbar

  local ended, frozen, frames = false, nil, 0
  local reports, mismatches, largest, frozenReports = 0, 0, 0, 0
  view.onPassTopOver = function(over)
    if ended then
      frozenReports = frozenReports + 1
      return
    end
    reports = reports + 1
    largest = math.max(largest, over)
    if math.abs(over + content.anchoredPosition.y) > 1e-4 then mismatches = mismatches + 1 end
  end
  view.onEndDrag = function()
    ended = true
    print(("reports %d mismatches %d largest %.1f"):format(reports, mismatches, largest))
  end
  LuaComponent.Bind(viewObject, {}, {{LuaComponentFunc.OnLateFrame, function()
    frames = frames + 1
    if ended and not frozen then frozen = {frames, content.anchoredPosition.y} end
    if frozen and frames == frozen[1] + 20 then
      print(("frozen %s after %d reports"):format(
        tostring(content.anchoredPosition.y == frozen[2] and frozen[2] < -40), frozenReports))
      view:SetEndDrag()
    elseif frozen and frames == frozen[1] + 60 then
      print(("rests %.2f"):format(content.anchoredPosition.y))
    end
  end}})
  return true
end
)";

TEST(TouchViewGameTest, ReplayedTouchesPullPastTheTopFreezeAndSpringBackWhenTheScriptSaysSo) {
  // Each line starts with the frame it is played on. The finger goes down at y 165, inside the
  // view's 70 to 170, and is dragged to 5, then rests until it lifts on frame 20.
  PlayerRun game({{"scripts/main.lua", kTouchViewGame},
                  {"touches",
                   "10 touch down 0 150 165\n11 touch move 0 150 150\n12 touch move 0 150 110\n"
                   "13 touch move 0 150 70\n14 touch move 0 150 30\n15 touch move 0 150 5\n"
                   "20 touch up 0\n"}});
  const ProcessResult result =
      game.Play({"--frames=100", "--input", game.GetGameFolder() + "/touches"});
  // A failed run stops the test here with its log, since the output checks would say little about
  // the cause.
  ASSERT_EQ(result.status, 0) << result.log;
  // The finger travels 160 but the pull stays between 40 and 49, as the elastic edge gives less
  // the further it is dragged. A mismatch would mean that a report and the position on screen
  // differ.
  EXPECT_THAT(result.output, testing::ContainsRegex("reports [3-9] mismatches 0 largest 4[0-9]"));
  // The count must not be 0: the view goes on reporting its pull while it is frozen.
  EXPECT_THAT(result.output, testing::ContainsRegex("frozen true after [1-9][0-9]* reports"));
  EXPECT_THAT(result.output, testing::HasSubstr("rests 0.00\n"));
}

}  // namespace
