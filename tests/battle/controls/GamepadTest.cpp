/*
 * Gamepad input is checked first through injected commands and then through a virtual SDL
 * controller in a real window. Directions print as on a number pad, with 5 for neutral, and the
 * buttons print as 101 to 108.
 */
#include <SDL.h>

#include "battle/controls/ControlsTest.h"
#include "support/VirtualDisplay.h"

using namespace velto;

namespace {

TEST_F(ControlsTest, AGamepadReportsChangesOfDirectionAndEachPressOnce) {
  EXPECT_EQ(Play({"pad plug", "pad axis StickX 0.2\npad axis StickY -0.2"}), "");
  // A stick at (0.3, 1) is about 73 degrees off the horizontal, nearest to straight down, hence 2.
  // The hat then overrides the stick.
  EXPECT_EQ(
      Play({"pad axis StickX 0.3\npad axis StickY 0", "pad axis StickY 1", "pad axis HatX -1"}),
      "6, 2, 4");
  // Presses within one frame come out in the order of their codes, not of the input. B stays down
  // and is not repeated.
  EXPECT_EQ(Play({"pad down B\npad down A", "pad up A", "pad down A"}), "101, 102, 101");
  Run("B.ConnectGamepad(false)");
  // The hat is still held left, so the disconnection itself must report the return to neutral.
  EXPECT_EQ(Play({}), "5");
  Run("assert(B.IsUsingGamepad() and not B.IsGamepadActive()) B.ConnectGamepad(true)");
}

TEST_F(ControlsTest, AHandlerMayTakeTheGamepadAwayAndASuccessorWorks) {
  Play({"pad plug"});
  for (const char* leave : {"B.ClearButtons()", "B.UseGamepad(false)"}) {
    Run(
        Format("B.UseGamepad(false) B.UseGamepad(true) B.AddUltimateYoButtonCS(joystick, "
               "function(code) print(code) {0} end)",
               leave));
    // X and Y go down in the same frame, but the handler for 103 takes the gamepad away, so 104
    // must not follow. Releasing both leaves a clean start for the next round.
    EXPECT_EQ(Play({"", "pad down X\npad down Y", "pad up X\npad up Y"}), "103") << leave;
  }
}

class PluggedInGamepadTest : public ControlsTest {
 protected:
  void Configure(EngineOptions& options) override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ControlsTest::Configure(options);
    options.headless = false;
  }

  void TearDown() override {
    ControlsTest::TearDown();
    // Video has to be shut down here, because display_ is destroyed only after TearDown.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

 private:
  VirtualDisplay display_;
};

TEST_F(PluggedInGamepadTest, PlaysUntilItIsPulledOut) {
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  FramesUntil("B.IsGamepadActive()");
  // SDL finds a joystick by instance id only if it has been opened, so null means that the engine
  // did not open the virtual one.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  if (!pad) GTEST_SKIP() << "a real controller came first";
  Frames(2);

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(Play({}), "4");
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
  // Up and right on the D-pad make 9 and win over the stick, which is still held left.
  EXPECT_EQ(Play({}), "9");
  for (const auto button :
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}) {
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
  }
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_EQ(Play({}), "101, 102, 103, 104, 105, 106, 107, 108");

  SDL_JoystickDetachVirtual(device);
  FramesUntil("not B.IsGamepadActive()");
  EXPECT_EQ(Play({}), "5");
}

}  // namespace
