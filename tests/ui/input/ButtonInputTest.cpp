/*
 * Checks what buttons report and how they change size under a finger. The first tests replay a
 * file of touches in a whole game and compare what it prints; the others feed touches to a canvas
 * inside the test, where SetUp leaves Lua helpers and one image to turn into the button needed.
 * Touches and frames alternate, since holds and scaling need time to pass.
 */
#include "support/PlayerRun.h"
#include "velto/ui/UITest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A game whose button, over the middle of the screen, prints the names of these events as they
// come.
PlayerRun ButtonGame(const std::string& touches, const std::string& events,
                     const std::string& more = "") {
  // The delay of 0.3 goes to each event alike. `events` is pasted in as a list of quoted Lua
  // strings, and `more` runs after they are added.
  return PlayerRun({{"touches", touches}, {"scripts/main.lua", R"(function main()
    local button = Velto.SceneObject("Punch", Velto.SceneObject.Find("UI/Canvas").transform)
    button:AddComponent(Velto.UI.Image)
    local events = button:AddComponent(BtnHoldEvent)
    for _, name in ipairs{)" + events + R"(} do
      events:AddEvent(BtnEventType[name], 0.3, function() print(name) end, true)
    end
    )" + more + R"(
    return true
  end)"}});
}

std::string Replay(PlayerRun& game, int frames) {
  return game
      .Play({"--frames=" + std::to_string(frames), "--input", game.GetGameFolder() + "/touches"})
      .output;
}

TEST(ReplayedTouchesTest, ATapAndAHoldAreToldApart) {
  // The tap ends in a click and cancleHold. The press from frame 10 to 40 outlasts the hold delay,
  // so it ends in cancleHoldEx without a click.
  PlayerRun game = ButtonGame("5 tap 160 90\n 10 touch down 0 160 90\n 40 touch up 0\n",
                              R"("down", "up", "click", "hold", "cancleHold", "cancleHoldEx")");
  EXPECT_EQ(Replay(game, 45),
            "down\nup\nclick\ncancleHold\n"
            "down\nhold\nup\ncancleHoldEx\n");
}

// Under a fixed step a double tap goes by the frames, not by how long they really took.
TEST(ReplayedTouchesTest, ADoubleTapCountsTheFramesOfAFixedStep) {
  PlayerRun game =
      ButtonGame("5 tap 160 90\n 8 tap 160 90\n 30 tap 160 90\n", R"("down", "doubleclick")", R"(
    Velto.StartTask(function()  -- between the first two taps, more real time than a double tap's
      for _ = 1, 6 do coroutine.yield() end
      local until_ = os.clock() + 0.6
      while os.clock() < until_ do end
    end))");
  EXPECT_EQ(Replay(game, 35), "down\ndoubleclick\ndown\n");
}

// The image covers x from 20 to 180, and y from 10 to 90.
class ButtonInputTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // `on` adds to the one BtnHoldEvent on the image and leaves it in the global `events` for a
    // test's own callbacks. The last argument is true unless the test passes false, as it does for
    // a repeating hold.
    Run(R"(
      image = box(canvas, WHITE, 20, 10, 160, 80)
      function say(text) return function() print(text) end end
      function on(name, delay, once)
        events = image:GetComponent(BtnHoldEvent) or attach(image, BtnHoldEvent)
        events:AddEvent(BtnEventType[name], delay or 0, say(name), once ~= false)
      end
      function shrinking()
        button = attach(image, UI.Button)
        button.onClick:AddListener(say "click")
        attach(image, UIButtonClickEx)
      end)");
    Frames();
  }

  // Leaves the finger down, so a release must follow; the three frames let the button reach its
  // pressed size.
  void PressAndWait(int x, int y) {
    Play({velto::Format("touch down 0 {0} {1}", x, y)});
    Frames(3);
  }
  float Scale() { return Eval<float>("image.transform.localScale.x"); }
  float ScaleAfterRelease() {
    Play({"touch up 0"});
    Frames(3);
    return Scale();
  }
};

TEST_F(ButtonInputTest, OnlyEverySecondQuickPressIsADoubleTapEvenRightAfterTheStart) {
  Run(R"(on "down"; on "doubleclick"; expectError("Duplicate key", on, "down"))");
  // The second tap completes a pair and reports doubleclick in place of down, so the third begins
  // a new pair.
  for (int i = 0; i < 3; ++i) Tap(100, 50);
  EXPECT_THAT(TakePrints(), ElementsAre("down", "doubleclick", "down"));
}

TEST_F(ButtonInputTest, ARepeatingHoldComesInEveryPhysicsStepUntilTheFingerLeaves) {
  Run(R"(on("hold", 0.2, false); on "exit"; on "cancleHold")");
  PressAndWait(100, 50);
  EXPECT_THAT(TakePrints(), IsEmpty());
  Frames(5);
  TakePrints();
  // Ten calls in six frames: the hold follows the physics steps, not the frames.
  Frames(6);
  EXPECT_THAT(TakePrints(), testing::AllOf(testing::SizeIs(10), testing::Each("hold")));
  Play({"touch move 0 5 5"});
  EXPECT_THAT(TakePrints(), testing::Contains("exit"));
  Frames(3);
  EXPECT_THAT(TakePrints(), ElementsAre("cancleHold"));
}

TEST_F(ButtonInputTest, ACallbackMayDestroyItsButton) {
  // The up comes before the click, so destroying the button there must leave the click unreported.
  Run(R"(
    on("click", 1)
    events:AddEvent(BtnEventType.up, 0, function() Velto.Object.DestroyImmediate(image.sceneObject) end, true))");
  Tap(100, 50);
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(ButtonInputTest, AShrinkingButtonClicksOnceAlsoAtItsVeryEdge) {
  Run("shrinking()");
  // At 0.95 the image is 152 wide and its left edge moves from 20 to 24, which leaves the finger
  // at 21 outside. The click must still come.
  for (const int x : {100, 21}) {
    PressAndWait(x, 50);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    EXPECT_EQ(ScaleAfterRelease(), 1);
    EXPECT_THAT(TakePrints(), ElementsAre("click")) << x;
  }
  // Once the finger really moves, to 22, it is off the shrunken image and the click is lost.
  PressAndWait(21, 50);
  Play({"touch move 0 22 50", "touch up 0"});
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(ButtonInputTest, AButtonThatIsLockedOrHiddenWhilePressedGetsItsSizeBack) {
  Run("shrinking()");
  // Hiding comes last, as nothing in the loop shows the image again.
  for (const char* change : {"button.interactable = false", "image.sceneObject:SetActive(false)"}) {
    Run("button.interactable = true");
    PressAndWait(100, 50);
    Run(change);
    EXPECT_EQ(ScaleAfterRelease(), 1) << change;
  }
}

TEST_F(ButtonInputTest, AGuideShrinksItsParentFromTheParentsOwnScale) {
  Run(R"(
    image.transform.localScale = V3(0.5, 0.5, 0.5)
    shrinking()
    local guide = box(image, RED, 0, 0, 160, 80)
    attach(guide, UI.Button).onClick:AddListener(say "guide")
    attach(guide, UIButtonClickExGuide))");
  Frames();
  PressAndWait(61, 50);
  // 0.5 * 0.95; the release must return to 0.5, not to 1.
  EXPECT_FLOAT_EQ(Scale(), 0.475f);
  EXPECT_EQ(ScaleAfterRelease(), 0.5f);
  EXPECT_THAT(TakePrints(), ElementsAre("guide"));
}

TEST_F(ButtonInputTest, ALargeButtonShrinksWithTheLastFingerUnlessItIsManual) {
  Run("scaler = attach(image, BtnScaleObject)");
  // The automatic round goes first because it returns to 1; the manual one stays at 1.3 and would
  // spoil the start of another round.
  for (const bool isAuto : {true, false}) {
    PressAndWait(100, 50);
    SetGlobal("isAuto", isAuto);
    Run("scaler.isAuto = isAuto; scaler:SetLarge(true)");
    Frames(1);
    EXPECT_NEAR(Scale(), 1.1, 1e-4);
    Frames(3);
    EXPECT_FLOAT_EQ(ScaleAfterRelease(), isAuto ? 1 : 1.3f);
  }
}

TEST_F(ButtonInputTest, PointersDragsAndDropsReachScriptsWithTheirEvent) {
  Run(R"(
    local function relay(component, names)
      for name in names:gmatch("%a+") do
        component[name] = function(event) print(name .. " " .. event.position.x) end
      end
      return component
    end
    relay(attach(image, PointerEventListener), "onPointerEnter onPointerDown onPointerClick onPointerExit")
    local card = attach(box(canvas, RED, 0, 0, 10, 10), DragableObject)
    relay(card, "onInitializePotentialDrag onBeginDrag onDrag onEndDrag").plugin = {"ace"}
    assert(card.plugin[1] == "ace")
    relay(attach(box(canvas, BLUE, 185, 0, 15, 10), DragableContainer), "onDrop"))");
  Frames();
  Tap(100, 50);
  EXPECT_THAT(TakePrints(), ElementsAre("onPointerEnter 100", "onPointerDown 100",
                                        "onPointerClick 100", "onPointerExit 100"));
  // One move both begins the drag and drags. The release at 190 is inside the container, which
  // starts at 185, and the drop is reported before the end.
  Play({"touch down 0 5 5", "touch move 0 190 5", "touch up 0"});
  EXPECT_THAT(TakePrints(), ElementsAre("onInitializePotentialDrag 5", "onBeginDrag 190",
                                        "onDrag 190", "onDrop 190", "onEndDrag 190"));
}

}  // namespace
