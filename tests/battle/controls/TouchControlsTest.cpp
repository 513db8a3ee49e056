/*
 * Touches are injected in screen pixels, and the tests compare the printed directions, button
 * events and swipes, and in one case the pixels drawn. The joystick comes first, then the attack
 * and block buttons with their timing and colliders, then swipes, and last the separate hold,
 * skill and pad buttons. Where timing matters, frames are counted against a set frame rate.
 */
#include <cmath>

#include "battle/controls/ControlsTest.h"
#include "velto/device/Input.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Texture2D.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST_F(ControlsTest, ADragRoundTheJoystickReportsEachDirectionOnce) {
  Input::Inject("touch down 0 100 100");
  // The last angle is 315 degrees, short of 337.5, where the first direction would begin again and
  // add a second 6.
  for (float degrees = 0; degrees < 330; degrees += 15) {
    const float angle = degrees * kDegToRad;
    Frames();
    Input::Inject(
        Format("touch move 0 {0} {1}", 100 + 60 * std::cos(angle), 100 + 60 * std::sin(angle)));
  }
  EXPECT_EQ(Play({"", "touch up 0"}), "6, 9, 8, 7, 4, 1, 2, 3, 5");
}

TEST_F(ControlsTest, TheThumbStopsOnItsCircleAndASecondFingerAttacksMeanwhile) {
  const auto pixel = [](int x, int y) { return Graphics::CaptureScreen()->GetPixel(x, y); };
  EXPECT_EQ(pixel(100, 151).r, 0);
  EXPECT_EQ(Play({"touch down 0 100 100", "touch move 0 100 170", "tap 500 200"}), "8, releaseOne");
  // The finger is 70 pixels up but the thumb stops at 40. An arrow of normal size would end at
  // 150, so the white pixel at 151 shows that it has grown.
  EXPECT_EQ(pixel(100, 140), Color(1, 0, 0, 1));
  EXPECT_EQ(pixel(100, 151), Color(1, 1, 1, 1));  // the enlarged arrow
  EXPECT_EQ(pixel(100, 100).r, 0);
  // Finger 0 still owns the joystick although a second touch has come and gone. A frame after the
  // joystick is destroyed, the status must be back at neutral with no finger.
  Run("expectEqual({B.GetButtonStatus(), B.GetFingerid()}, {8, 0}) Velto.Object.Destroy(joystick)");
  Frames();
  Run("expectEqual({B.GetButtonStatus(), B.GetFingerid()}, {5, -1})");
}

// The dead zone is 6.7 pixels: 13.4 upward, and 20.1 after a long pull.
TEST_F(ControlsTest, TheJoysticksThresholdsAndItsOwner) {
  EXPECT_EQ(Play({"touch down 0 100 110"}), "");
  // Sixteen pixels up is beyond 13.4 and starts an 8, but after the pull to 40 the limit is 20.1,
  // so the same spot now gives 5.
  EXPECT_EQ(Play({"touch move 0 100 116", "touch move 0 100 140", "touch move 0 100 116"}), "8, 5");
  EXPECT_EQ(Play({"touch move 0 110 100", "touch down 1 70 100"}), "6");
  // The waiting finger at 70 takes over in the same moment, so no 5 comes between the directions.
  EXPECT_EQ(Play({"touch up 0"}), "4");
  // Disabling the buttons does not silence the joystick: the finger gives 5 far outside the back
  // area and 4 once it returns.
  Run("B.SetButtonEnabled(false)");
  EXPECT_EQ(Play({"touch move 1 70 300"}), "5");
  EXPECT_EQ(Play({"touch move 1 30 100"}), "4");
}

TEST_F(ControlsTest, AControlThatLacksAPartSaysSoOnceAndStaysIdle) {
  Run(R"(local copy = Velto.Object.Instantiate(joystick, window.transform)
         Velto.Object.DestroyImmediate(copy.transform:Find("circle3").sceneObject)
         Velto.Object.Destroy(joystick)
         B.AddUltimateYoButtonCS(copy, print)
         B.SetButtonEnabled(false))");
  EXPECT_EQ(Play({"", "touch down 0 130 100"}), "");
  // Exactly one error is expected although several frames have run with the incomplete control.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("circle3")));
}

TEST_F(ControlsTest, TapsHoldsAndBlocksComeInOneOrderAtAnyFrameRate) {
  for (const int rate : {30, 60}) {
    Application::SetTargetFrameRate(rate);
    EXPECT_EQ(Play({"tap 500 200"}), "releaseOne");
    for (const int x : {500, 250}) {
      Input::Inject(Format("touch down 0 {0} 200", x));
      // Half a second at either rate, well past the press times checked below.
      Frames(rate / 2);
      EXPECT_EQ(Play({"touch up 0"}),
                x == 500 ? "pressTwo, pressThree" : "pressFive, releaseThree, releaseTwo");
    }
    Run(R"(expectNear({events.pressTwo[1], events.pressFive[1]}, {0.22, 0.06})
           expectEqual({events.pressThree, events.releaseTwo}, {{0, false}, {0, false}}))");
  }
}

TEST_F(ControlsTest, TheTapLimitDoesNotFollowThePressDuration) {
  Run("B.SetUltimateButtonPressDuration(0.05, 0.06)");
  // The hold outlasts the shortened press time, so pressTwo comes, yet the release still counts as
  // a tap.
  EXPECT_EQ(Play({"touch down 0 500 200", "", "", "", "touch up 0"}),
            "pressTwo, releaseOne, pressThree");
  // Keeps the short duration from reaching later tests, should the setting outlive this fixture.
  Run("B.SetUltimateButtonPressDuration(0.2, 0.06)");
}

TEST_F(ControlsTest, APriorityColliderTakesTapsAndBlocks) {
  Run(R"(
    local camera = Velto.SceneObject "Main"
    camera.tag = "MainCamera"
    camera:AddComponent(Velto.Camera).depth = -1
    chest = Velto.SceneObject "Chest"
    chest.transform.position = V(0, 0, 20)
    LuaComponent.Bind(chest, {on_touch_handler = function() print "touched" end}, {})
    B.AddPriorityColliders(area(chest, 4))
    expectEqual(#B.priorityColliders, 1))");
  // The collider covers the middle of the screen, and this spot lies in the attack half; 305 below
  // lies in the block half.
  EXPECT_EQ(Play({"tap 335 180"}), "touched, touched");
  EXPECT_EQ(Play({"tap 600 180"}), "releaseOne");
  // How often a held touch reports depends on the frames, so the pattern asks only for two or
  // more.
  EXPECT_THAT(Play({"touch down 0 305 180", "", "", "", "touch up 0"}),
              testing::MatchesRegex("touched(, touched)+"));
  Run("chest:SetActive(false)");
  EXPECT_EQ(Play({"tap 335 180"}), "releaseOne");
}

TEST_F(ControlsTest, ANewTouchReplaysTheClickEffectWhereItIs) {
  // The effect is stopped first, so that isPlaying can only come from the tap.
  Run(R"(spark = part(window, "Spark", 0, 0, 0, Velto.ParticleSystem)
         spark:GetComponent(Velto.ParticleSystem):Stop()
         B.AddUltimateAttackButtonCS(window.transform:Find("AttackButton").sceneObject, nil, spark))");
  Play({"tap 500 200"});
  // The tap is 180 pixels right of the centre and 20 above it, which is (360, 40) in canvas units.
  Run("expectNear(spark.transform.localPosition, V(360, 40, 0), 0.1) "
      "assert(spark:GetComponent(Velto.ParticleSystem).isPlaying)");
}

TEST_F(ControlsTest, FlicksAreSwipesAndNoTaps) {
  // Forty pixels make a swipe and twenty remain a tap. A sideways flick may drift 10 pixels upward
  // and still count as sideways.
  const std::pair<const char*, const char*> cases[] = {{"touch move 0 540 200", "swipe 4"},
                                                       {"touch move 0 460 210", "swipe 3"},
                                                       {"touch move 0 510 240", "swipe 0"},
                                                       {"touch move 0 520 200", "releaseOne"}};
  for (const auto& [move, expected] : cases) {
    EXPECT_EQ(Play({"touch down 0 500 200", move, "touch up 0"}), expected) << move;
  }
  // The release alone carries the movement here, with no move before it.
  EXPECT_EQ(Play({"touch down 0 500 200", "touch up 0 540 200"}), "swipe 4");
  EXPECT_EQ(Play({"touch down 0 250 200", "touch move 0 290 200", "", "", "touch up 0"}),
            "swipe 4, releaseThree");
  Run("assert(events.releaseThree[2])");
}

TEST_F(ControlsTest, NeitherASlowDragNorAFlickFromAnotherControlIsASwipe) {
  // Without a player the buttons' own events do not print, so only swipes can show up in the rows.
  Run("B.SetButtonPlayer(nil)");
  Input::Inject("touch down 0 400 200");
  // The drag covers 95 pixels, more than twice the length of a flick, but only 5 in each frame.
  for (int x = 400; x < 500; x += 5) {
    Frames();
    Input::Inject(Format("touch move 0 {0} 200", x));
  }
  EXPECT_EQ(Play({"touch up 0"}), "");
  // The flick starts at 170, inside the joystick's back area, which ends at 175 and which the
  // block button ignores until the next call lifts that.
  EXPECT_EQ(Play({"touch down 0 170 170", "touch up 0 250 170"}), "");
  Run("B.ModifyUltimateBlockButtonIngoreCollider(back, false)");
  EXPECT_EQ(Play({"touch down 0 170 170", "touch up 0 250 170"}), "swipe 4");
}

TEST_F(ControlsTest, SwipesSurviveSwitchingReplacingAndTheLossOfTheButtons) {
  const auto flick = [&] { return Play({"", "touch down 0 500 200", "touch up 0 540 200"}); };
  Run("B.SetButtonEnabled(false)");
  EXPECT_EQ(flick(), "");
  Run("B.SetButtonEnabled(true)");
  EXPECT_EQ(flick(), "swipe 4");
  Run("B.RemoveSwipeDetectionCS(player) B.AddSwipeDetectionCS(player)");
  EXPECT_EQ(flick(), "swipe 4");
  // Each event destroys the window's last child from inside the handler: the attack button on the
  // first flick and the block button on the second. Swipes must come through both times.
  Run("function afterEvent() "
      "Velto.Object.DestroyImmediate(window.transform:GetChild(window.transform.childCount - "
      "1).sceneObject) end");
  EXPECT_EQ(flick(), "swipe 4");
  EXPECT_EQ(flick(), "swipe 4");
}

TEST_F(ControlsTest, AHeldTipButtonRepeatsUntilThePointerLeaves) {
  // The handler stores frame numbers, so the gap between repeats is measured in frames: 3 at 30 a
  // second is 0.1 seconds, and 7 at 60 is about 0.117.
  Run(R"(B.SetButtonEnabled(false)
         local button = part(window, "Tip", 0, 0, 100, Velto.UI.Image):AddComponent(HoldTipButton)
         button.onHoldHandler = function(isHeld)
           if isHeld then frames[#frames + 1] = Velto.Time.frameCount else print "off" end
         end
         button.onPointerExit = function() print "exit" end)");
  for (const auto& [rate, period] : {std::pair{30, 3}, {60, 7}}) {
    Application::SetTargetFrameRate(rate);
    Run("frames = {}");
    Frames();
    Input::Inject("touch down 0 320 180");
    Frames(3 * period);
    // Leaving the button switches it off before the exit is reported, no repeats follow during the
    // frames outside, and the release switches it off once more.
    EXPECT_EQ(Play({"touch move 0 500 180", "", "", "", "", "", "", "touch up 0"}),
              "off, exit, off");
    Run(Format("expectEqual(#frames, 4) expectEqual(frames[4] - frames[3], {0})", period));
  }
}

TEST_F(ControlsTest, ASkillButtonFiresOnTheWayDownAndAPadGivesUnitVectors) {
  // OnPointerDown is called before a handler is set, and with a nil event, to show that this
  // raises no error.
  Run(R"(B.SetButtonEnabled(false)
         skill = part(window, "Skill", 400, 0, 100, Velto.UI.Image):AddComponent(BattleSkillButton)
         skill:OnPointerDown(nil)
         skill.onPointerDown = function(event) print(event.position.x) end
         local object = part(window, "Pad", 0, 0, 0)
         area(object, 200)
         part(object, "Point", 0, 0, 0)
         pad = object:AddComponent(ActivitySceneJoButton))");
  EXPECT_EQ(Play({"", "touch down 0 520 180"}), "520");
  Run("expectEqual(pad:GetVector(), V2(0, 0))");
  Play({"touch down 1 350 140"});
  // The touch is 30 pixels right of the pad's centre and 40 below it, a distance of 50, so the
  // unit vector is (0.6, -0.8).
  Run("expectNear(pad:GetVector(), V2(0.6, -0.8))");
}

}  // namespace
