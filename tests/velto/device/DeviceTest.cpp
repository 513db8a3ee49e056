/*
 * Drives the device layer from Lua scripts, from C++ and through real SDL events. The headless
 * tests inject input as text and check what scripts see. The WindowTest cases open a visible
 * window on a private X server, push SDL events or attach a virtual controller, and then step
 * frames until a Lua condition holds, because the answer may take more than one frame.
 */
#include <SDL.h>
#include <signal.h>

#include "support/LuaTest.h"
#include "support/VirtualDisplay.h"
#include "velto/device/Gamepad.h"
#include "velto/device/Input.h"
#include "velto/device/JavaClass.h"
#include "velto/device/Window.h"

using namespace velto;

namespace {

using DeviceTest = LuaTest;

TEST_F(DeviceTest, TheResolutionChangesThePictureAndNotTheWindow) {
  Run(R"(
    local Screen = Velto.Screen
    Screen.SetResolution(400, 400, true)
    expectEqual({Screen.width, Screen.height, Screen.nativeResolution.width}, {400, 400, 1280})
    expectError("resolution", Screen.SetResolution, 0, 400)
    expectError("resolution", Screen.SetResolution, 400, 1e6)
  )");
  // The window stays 1280 by 720. The square picture grows to its full height, 720, and is
  // centred: (1280 - 720) / 2 = 280.
  const PixelRect picture = Window::GetPictureRect();
  EXPECT_EQ(std::tuple(picture.x, picture.y, picture.width, picture.height),
            std::tuple(280, 0, 720, 720));
}

TEST_F(DeviceTest, ScriptsReadInputAndFacts) {
  // Injected events take effect when a frame runs, so Frames has to come before the script looks.
  Input::Inject("touch down 3 10 20\nkey down Escape\npad down A");
  Frames();
  Run(R"(
    local Input, Info = Velto.Input, Velto.SystemInfo
    local touch = Input.GetTouch(0)
    expectEqual({touch.fingerId, touch.phase, touch.position.y}, {0, Velto.TouchPhase.Began, 20})
    assert(Input.GetKeyDown(Velto.KeyCode.Escape) and Velto.Gamepad.IsButtonHeld(Velto.GamepadButton.A))
    expectEqual(Velto.Event.current.keyCode, Velto.KeyCode.Escape)
    expectError("no touch", Input.GetTouch, 1)
    expectError("no input axis", Input.GetAxis, "Sideways")
    assert(Info.deviceUniqueIdentifier:match("^%x+$") and Info.systemMemorySize > 0)
    assert(Info.graphicsDeviceVersion:find("OpenGL ES 3"))
  )");
}

TEST(JavaClassTest, CallsGoByClassAndMethodNameAndMistakesAreErrors) {
  JavaClass::Define("org.example.Greeter", {{"greet", [](const JavaArguments& arguments) {
                                               return "Hello " + arguments.Get<std::string>(0);
                                             }}});
  const JavaClass greeter("org.example.Greeter");
  EXPECT_EQ(greeter.CallFor<std::string>("greet", {"you"}), "Hello you");
  // An empty JavaValue reads as an empty string, whereas a missing argument or a number in its
  // place throws.
  EXPECT_EQ(greeter.CallFor<std::string>("greet", {JavaValue()}), "Hello ");
  EXPECT_THROW(greeter.Call("greet"), Error);
  EXPECT_THROW(greeter.Call("greet", {5}), Error);
  EXPECT_THROW(greeter.Call("wave"), Error);
  EXPECT_THROW(JavaClass("org.example.Nobody"), Error);
}

TEST(NoDisplayTest, TheRunGoesOnHeadlessAndStillDraws) {
  // With x11 forced and no display to connect to, a window cannot open. The engine has to fall
  // back to headless although the options ask for a window, and still provide a drawing context.
  unsetenv("DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const Engine engine({.headless = false});
  EXPECT_TRUE(Application::GetOptions().headless);
  EXPECT_TRUE(Window::EnsureContext());
}

// Runs a test in a real window, on an X server of its own.
class WindowTest : public LuaTest {
 protected:
  void SetUp() override {
    // SDL drops controller events while the window has no focus, and nothing here ensures that it
    // has.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    LuaTest::SetUp();
    ASSERT_TRUE(Window::IsVisible());
  }

  void TearDown() override {
    LuaTest::TearDown();
    // Video has to shut down while the X server still runs. The server belongs to display_, which
    // is destroyed only after TearDown.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Configure(EngineOptions& options) override {
    options.headless = false;
    options.width = 400;
    options.height = 300;
  }

 private:
  // Being a member, it is constructed before SetUp runs, so the display exists by the time the
  // window opens.
  VirtualDisplay display_;
};

TEST_F(WindowTest, TheScreenFollowsTheWindowAndTheMouseFollowsThePicture) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(window, 600, 200);
  FramesUntil("Velto.Screen.width == 600 and Velto.Screen.height == 200");

  // The picture is scaled by 2 to 200 by 200 and centred in the 600 wide window, from X = 200. The
  // click at (220, 40) is therefore 10 across and 20 down in the picture, and as Y counts from the
  // bottom it reads (10, 80).
  Run("Velto.Screen.SetResolution(100, 100)");
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .button = SDL_BUTTON_LEFT,
                             .state = SDL_PRESSED,
                             .x = 220,
                             .y = 40}};
  SDL_PushEvent(&click);
  FramesUntil("Velto.Input.touchCount == 1");
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 80));

  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&close);
  Frames();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(WindowTest, AControllerIsPickedUpAndLetGoWhileTheGameRuns) {
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  FramesUntil("Velto.Gamepad.isConnected");
  // SDL finds a joystick by instance only once it has been opened, so null means that the engine
  // opened some other controller.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  if (!pad) GTEST_SKIP() << "a real controller came first";
  Frames(2);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  // The two values lie just either side of the centre of the axis: 5000 counts as held and -5000
  // does not. L2 is set first, so it has arrived by the time R2 reads as held.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -5000);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5000);
  FramesUntil("Velto.Gamepad.IsButtonHeld(Velto.GamepadButton.R2)");
  Frames(2);
  EXPECT_FALSE(Gamepad::IsButtonHeld(GamepadButton::L2));
  EXPECT_EQ(Gamepad::GetAxis(GamepadAxis::HatY), -1);
  EXPECT_EQ(Gamepad::GetAxis(GamepadAxis::StickX), -1);

  SDL_JoystickDetachVirtual(device);
  FramesUntil("not Velto.Gamepad.isConnected");
}

TEST_F(WindowTest, TheSoundDevicePullsTheMix) {
  Run(R"(
    source = Velto.SceneObject("Speaker"):AddComponent(Velto.AudioSource)
    source.clip = Velto.AudioClip.Create("steady", {0.5, 0.5}, 1, 48000)
    source.loop = true
    source:Play()
  )");
  // The looped clip is a constant 0.5, so any moment of the output will do once the device has
  // started to ask for samples.
  FramesUntil("Velto.AudioListener.GetOutputData(1, 0)[1] > 0.49");
}

}  // namespace
