/*
 * Feeds scripted touches to a `UIGestureControl` in a small Lua scene and compares what its
 * listeners print with the gestures expected. The fixture's `SetUp` builds the scene and leaves
 * `area`, `ignored`, `gestures`, `rect` and `say` as Lua globals, which the tests then use. A test
 * adds handlers, plays touch strings through `Play`, and drains the output with `TakePrints` and
 * `TakeErrors`. Because the output is drained, each expected list holds just the lines printed
 * since the last drain.
 */
#include "support/LuaTest.h"
#include "velto/device/Handheld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A screen of 200 by 100 pixels at 160 dpi, where a swipe is longer than 64 pixels. The UI canvas
// has a canvas unit per pixel; `area` covers x from 0 to 100, and `ignored` x from 80 to 100.
class GestureTest : public LuaTest {
 protected:
  void Configure(velto::EngineOptions& options) override {
    options.width = 200;
    options.height = 100;
  }

  // `rect` measures from the left and bottom edges, so its numbers can be compared directly with
  // touch coordinates. `kinds` inverts `UIGestureType`, which lets `say` print a gesture's name
  // instead of its number.
  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      V2 = Velto.Vector2
      local ui = Velto.SceneObject "UI"
      local camera = Velto.SceneObject("UICamera", ui.transform):AddComponent(Velto.Camera)
      camera.orthographic, camera.orthographicSize = true, 5
      Velto.SceneObject("Events"):AddComponent(Velto.UI.EventSystem)
      local canvasObject = Velto.SceneObject("Canvas", ui.transform)
      canvasObject:AddComponent(Velto.RectTransform)
      canvas = canvasObject:AddComponent(Velto.UI.GraphicRaycaster):GetComponent(Velto.Canvas)
      canvas.renderMode, canvas.camera, canvas.planeDistance = Velto.RenderMode.Camera, camera, 100

      function rect(x, y, width, height, name)
        local object = Velto.SceneObject(name or "Area", canvas.transform)
        local rect = object:AddComponent(Velto.RectTransform)
        rect:AttachToEdge(Velto.RectEdge.Left, x, width)
        rect:AttachToEdge(Velto.RectEdge.Bottom, y, height)
        return rect
      end
      area, ignored = rect(0, 0, 100, 100), rect(80, 0, 20, 100, "Ignored")
      gestures = area.sceneObject:AddComponent(UIGestureControl)
      gestures:AddIgnore(ignored)

      kinds = {}
      for name, number in pairs(UIGestureType) do kinds[number] = name end
      function say(event)
        local text = kinds[event.type]
        if event.type == UIGestureType.Flexible then text = text .. " " .. event.flexDelta end
        print(text)
      end)");
    // The control must have started before a test body runs. The test that renames the camera
    // relies on this: only the control it adds after the renaming reports an error.
    Frames();
  }
};

// An empty touch string is a step without new input, which is what produces a Hold. A move from x
// 10 to 110 covers 100 pixels, more than 64, so Slip replaces Click; 50 to 90 covers 40 and still
// clicks. Where the touch starts decides whether it is ignored: starting at 90 gives nothing,
// while ending there changes nothing. Two fingers going from 40 to 60 pixels apart give a
// `flexDelta` of 2.
TEST_F(GestureTest, TouchesBecomeTheGesturesThatTheirListenersHear) {
  struct Case {
    const char* listener;
    std::vector<std::string_view> touches;
    std::vector<std::string> gestures;
    // A hard press, the touches with a fifth number, vibrates once and reports ForceTouch in place
    // of Down, with no Hold or Click after it.
    int vibrations = 0;
  };
  const std::vector<Case> cases = {
      {"All", {"touch down 0 50 50", "touch up 0"}, {"Down", "Click", "Up"}},
      {"Click", {"touch down 0 50 50", "touch up 0"}, {"Click"}},
      {"All",
       {"touch down 0 10 50", "touch move 0 60 50", "touch move 0 110 50", "touch up 0"},
       {"Down", "Move", "Move", "Slip", "Up"}},
      {"All",
       {"touch down 0 50 50", "", "", "touch up 0"},
       {"Down", "Hold", "Hold", "Click", "Up"}},
      {"Flexible",
       {"touch down 0 30 50", "touch down 1 70 50", "touch move 1 90 50", "touch up 1",
        "touch up 0"},
       {"Flexible 2"}},
      {"All",
       {"touch down 0 50 50 5", "", "touch up 0", "touch down 0 50 50", "touch up 0"},
       {"ForceTouch", "Up", "Down", "Click", "Up"},
       1},
      // A hard press that swipes away leaves nothing behind either.
      {"All",
       {"touch down 0 10 50 5", "touch move 0 150 50", "touch up 0", "touch down 0 50 50",
        "touch up 0"},
       {"ForceTouch", "Slip", "Up", "Down", "Click", "Up"},
       1},
      {"All", {"touch down 0 90 50", "touch move 0 50 50", "touch up 0"}, {}},
      {"All",
       {"touch down 0 50 50", "touch move 0 90 50", "touch up 0"},
       {"Down", "Move", "Click", "Up"}},
  };
  for (const Case& test : cases) {
    SetGlobal("kind", std::string(test.listener));
    Run("id = gestures:AddHandler(area, UIGestureType[kind], say)");
    // The count runs on from case to case, so only the difference belongs to this one.
    const int vibrations = velto::Handheld::GetVibrationCount();
    Play(test.touches);
    // Without this the handler would stay on `area` and print again in the following cases.
    Run("gestures:RemoveHandler(id)");
    EXPECT_EQ(TakePrints(), test.gestures) << test.touches[0];
    EXPECT_EQ(velto::Handheld::GetVibrationCount() - vibrations, test.vibrations);
  }
}

// The first listener stores the event in `shared` and then raises an error. The second still hears
// Down, and finds the same event object there and in Hold, Click and Up, so a listener that keeps
// the event sees it change later. The second destroys its own target during Up, in the middle of
// the dispatch.
TEST_F(GestureTest, ListenersShareOneEventAndMayDestroyWhatTheyListenOn) {
  Run(R"(
    local other = rect(0, 0, 50, 100, "Other")
    other.sceneObject:AddComponent(Velto.UI.Image)
    first, seen = gestures:AddHandler(area, UIGestureType.Down, function(event)
      shared = event
      print(event.startPosition.x .. " " .. tostring(event.timeLength <= Velto.Time.physicsStep))
      error "a listener's fault"
    end), {}
    second = gestures:AddHandler(other, UIGestureType.All, function(event)
      print(kinds[event.type] .. " " .. tostring(event == shared) .. " " .. event.rayCast.name)
      if event.type == UIGestureType.Up then Velto.Object.DestroyImmediate(other.sceneObject) end
    end)
    gestures:AddHandler(area, UIGestureType.Hold, function(event)
      print("hold " .. tostring(event.timeLength >= 0 and event.timeLength <= Velto.Time.physicsStep))
    end))");
  EXPECT_EQ(Eval<int>("first"), 1001);
  EXPECT_EQ(Eval<int>("second"), 1002);
  Play({"touch down 0 20 50", "", "touch up 0"});
  EXPECT_THAT(TakePrints(), ElementsAre("20 true", "Down true Other", "Hold true Other",
                                        "hold true", "Click true Other", "Up true Other"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("a listener's fault")));

  Run("gestures:RemoveHandler(first)");
  Play({"touch down 0 20 50", "touch up 0"});
  // `other` is destroyed and `first` removed, which leaves the Hold listener; a touch with no step
  // between down and up never reaches it.
  EXPECT_THAT(TakePrints(), IsEmpty());

  Run(R"(gestures:AddHandler(area, UIGestureType.Down, function()
    print "gone"
    Velto.Object.DestroyImmediate(gestures)
  end))");
  Play({"touch down 0 20 50", "touch up 0"});
  // The control is destroyed from inside its own callback, and the rest of that touch brings no
  // further call.
  EXPECT_THAT(TakePrints(), ElementsAre("gone"));
}

TEST_F(GestureTest, IgnoreAreasTakeBoxesAndRectanglesAndNothingElse) {
  // `nil` gets a call of its own because `ipairs` stops at the first nil.
  Run(R"(
    for _, target in ipairs{42, "text", false, area.sceneObject} do gestures:AddIgnore(target) end
    gestures:AddIgnore(nil)
    local pivoted = rect(0, 0, 20, 20, "Pivoted")
    pivoted.pivot = V2(0, 0)
    gestures:AddIgnore(pivoted)
    gestures:AddHandler(area, UIGestureType.Down, say))");
  Play({"touch down 0 10 10", "touch up 0", "touch down 0 30 30", "touch up 0"});
  // Two presses give one Down, so exactly one of them lies in the pivoted rectangle.
  EXPECT_THAT(TakePrints(), ElementsAre("Down"));
  EXPECT_THAT(ErrorOf("gestures:AddHandler(nil, UIGestureType.All, say)"), testing::Not(IsEmpty()));
}

TEST_F(GestureTest, WithoutTheUICameraTheControlSaysSoOnceAndStaysIdle) {
  Run(R"(
    Velto.SceneObject.Find("UI/UICamera").name = "Elsewhere"
    local idle = rect(0, 0, 100, 100, "Idle").sceneObject:AddComponent(UIGestureControl)
    idle:AddHandler(area, UIGestureType.All, say))");
  Play({"touch down 0 50 50", "touch up 0"});
  // Exactly one error is expected although the touches span several steps.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("UI/UICamera")));
  EXPECT_THAT(TakePrints(), IsEmpty());
}

}  // namespace
