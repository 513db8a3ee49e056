/*
 * Drives buttons, toggles and sliders with simulated touches and checks both what they show and
 * what their listeners hear. Scripts build the control and record its events in globals, the C++
 * side plays touches, and later scripts compare the record. Changes made silently must be missing
 * from it, so the recorded lists are compared whole.
 */
#include "UITest.h"
#include "velto/ui/Slider.h"

namespace {

using ControlsTest = UITest;

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksUnlessLocked) {
  Run(R"(
    canvas.renderMode, canvas.camera = Velto.RenderMode.Camera, camera
    group = attach(canvas, Velto.CanvasGroup)
    button = attach(box(canvas, WHITE, 0, 0, 50, 50), UI.Button)
    local colors = button.colors
    colors.pressed, colors.disabled = RED, BLUE
    button.colors = colors
    clicks = 0
    button.onClick:AddListener(function() clicks = clicks + 1 end)
    Velto.Time.timeScale = 0
  )");
  // Ten frames let the colour fade finish before it is read. The script has set the time scale to
  // 0, so the fade must not depend on scaled time.
  const auto settledColor = [&] {
    Frames(10);
    return ColorsAt({{9, 9}});
  };
  Play({"touch down 0 9 9"});
  EXPECT_EQ(settledColor(), "R");
  Play({"touch up 0"});
  EXPECT_EQ(settledColor(), "W");
  EXPECT_EQ(Eval<int>("clicks"), 1);

  // The second lock makes the button interactable again, so there the group alone has to disable
  // it.
  for (const char* lock :
       {"button.interactable = false", "button.interactable, group.interactable = true, false"}) {
    Run(lock);
    Tap(9, 9);
    EXPECT_EQ(settledColor(), "B") << lock;
    EXPECT_EQ(Eval<int>("clicks"), 1) << lock;
  }
}

// The first listener removes the second, adds another and fails, yet the third still runs: a
// removal counts at once, while an addition waits for the next call. Ten listeners that each
// invoke the list again would multiply without end, so the nesting must be cut off with a single
// error.
TEST_F(ControlsTest, ListenersMayChangeTheListFailRecurseAndDestroyEverything) {
  Run(R"(
    button = attach(box(canvas, WHITE, 0, 0, 50, 50), UI.Button)
    list, calls = button.onClick, ""
    local function late() calls = calls .. "late " end
    local function removed() calls = calls .. "removed " end
    list:AddListener(function() list:RemoveListener(removed) list:AddListener(late) error("oops") end)
    list:AddListener(removed)
    list:AddListener(function() calls = calls .. "third " end)
    list:Invoke()
    expectEqual(calls, "third ")

    list:RemoveAllListeners()
    for i = 1, 10 do list:AddListener(function() list:Invoke() end) end
    list:Invoke()

    list:RemoveAllListeners()
    list:AddListener(function()
      Velto.Object.DestroyImmediate(events.sceneObject)
      Velto.Object.DestroyImmediate(canvas.sceneObject)
    end)
  )");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops"),
                                                 testing::HasSubstr("keep setting it off")));
  // The listener destroys the event system and the canvas, with the button and the list being run,
  // while the tap is still being handled.
  Tap(9, 9);
  EXPECT_EQ(ColorsAt({{9, 9}}), ".");
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Run(R"(
    group, toggles, changes = attach(canvas, UI.ToggleGroup), {}, {}
    for i = 1, 2 do
      local toggle = attach(box(canvas, WHITE, i * 50, 0, 50, 50), UI.Toggle)
      toggle.transition = UI.Selectable.Transition.None
      toggle.checkMark, toggle.group = box(toggle, GREEN, 0, 0, 20, 20), group
      toggle.onValueChanged:AddListener(function(on) changes[#changes + 1] = on and i or -i end)
      toggles[i] = toggle
    end
  )");
  // The second tap turns on toggle 2, and toggle 1 reports being off before that. The third meets
  // a toggle the group won't let go, so it adds nothing to the changes.
  for (const int x : {60, 110, 110}) Tap(x, 9);
  Frames(10);
  EXPECT_EQ(ColorsAt({{60, 9}, {110, 9}}), "WG");
  Run("expectEqual(changes, {1, -1, 2}) group.allowSwitchOff = true");
  // With switching off allowed, the same tap now leaves the group without an active toggle. A copy
  // of a toggle that is on then joins the group and takes over from its original.
  Tap(110, 9);
  Run(R"(
    expectEqual(group.activeToggle, nil)
    toggles[1]:SetOnSilently(true)
    expectEqual(changes, {1, -1, 2, -2})
    local copy = Velto.Object.Instantiate(toggles[1].sceneObject, canvas.transform)
    assert(group.activeToggle == copy:GetComponent(UI.Toggle) and not toggles[1].isOn)
  )");
}

TEST_F(ControlsTest, ASliderJumpsToAPressAndIsDraggedByItsHandle) {
  Run(R"(
    slider = attach(box(canvas, WHITE, 50, 0, 100, 20), UI.Slider)
    slider.fill, slider.handle = box(slider, GREEN, 0, 0, 0, 0).transform, box(slider, RED, -10, 0, 20, 0).transform
    slider.maxValue, slider.wholeNumbers = 100, true
    values = {}
    slider.onValueChanged:AddListener(function(value) values[#values + 1] = value end)
  )");
  // The track runs from 50 to 150, so a press at 90 gives 40 and puts the middle of the handle, 20
  // wide, under the finger.
  Tap(90, 9);
  EXPECT_EQ(ColorsAt({{60, 9}, {90, 9}}), "GR");
  // The press at 97 takes hold of the handle 7 to the right of its middle and changes nothing.
  // That distance is kept: 99.2 puts the middle at 92.2, which rounds to 42, and 199 is held at
  // the maximum of 100.
  Play({"touch down 0 97 9", "touch move 0 99.2 9", "touch move 0 199 90", "touch up 0"});
  Run(R"(
    slider.maxValue = 50
    slider.direction = UI.Slider.Direction.RightToLeft
  )");
  Eval<velto::Handle<velto::ui::Slider>>("slider")->SetValueSilently(25);
  // Lowering the maximum cuts 100 to 50 and reports it; the silent 25 is not in the list.
  Run("expectEqual(values, {40, 42, 100, 50})");
  // 25 of 50 puts the handle in the middle, at 100, and from right to left the fill lies to its
  // right.
  EXPECT_EQ(ColorsAt({{100, 9}, {140, 9}}), "RG");
}

}  // namespace
