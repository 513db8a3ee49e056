/*
 * Plays scripted input into an engine with a fixed step and checks what the game sees frame by
 * frame. Events come from text given to Inject or from a replay file that the engine reads, and
 * each Step makes the next of them visible through Input, Event and Gamepad. Start must come first
 * in each test, since it builds the engine that the other helpers step.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/device/Gamepad.h"
#include "velto/device/Input.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Lines = std::vector<std::string>;

// Writes each touch as its id, phase and X, such as "[0 Began 10][1 Began 20]", in the order Input
// lists them.
std::string DescribeTouches() {
  std::string text;
  for (const Touch& touch : Input::GetTouches()) {
    text += Format("[{0} {1} {2}]", touch.fingerId, NameOf(touch.phase), touch.position.x);
  }
  return text;
}

// Notes the beginnings and ends that each kind of hook sees.
struct Watcher : Behaviour {
  void OnPhysicsStep() override { Note(steps); }
  void OnEveryFrame() override { Note(frames); }

  static void Note(Lines& lines) {
    for (const Touch& touch : Input::GetTouches()) {
      // Moved and stationary phases are left out because their number depends on the frame rate,
      // and the same list is expected at every rate.
      if (touch.phase == TouchPhase::Began || touch.IsOver()) {
        lines.push_back(Format("{0} {1}", NameOf(touch.phase), touch.position.x));
      }
    }
    if (Input::GetKeyDown(KeyCode::J)) lines.push_back("J");
  }

  Lines steps;
  Lines frames;
};

class InputTest : public testing::Test {
 protected:
  void Start(const std::string& replay = {}) {
    // The old engine goes before its replay file is overwritten. Tests that call Start in a loop
    // get a fresh engine each time, and references into the previous one end here.
    engine_.reset();
    folder_.Write({{"input.txt", replay}});
    engine_.emplace(EngineOptions{.fixedStep = true, .inputFile = folder_.PathOf("input.txt")});
  }

  void Frames(int count = 1) {
    while (count-- > 0) engine_->Step();
  }

  std::string After(std::string_view events) {
    Input::Inject(events);
    Frames();
    return DescribeTouches();
  }

  TemporaryFolder folder_;
  // Declared after the folder, so it is destroyed first, while its files still exist.
  std::optional<Engine> engine_;
};

TEST_F(InputTest, FramesAndPhysicsStepsEachSeeEveryPressOnceAtAnyRate) {
  for (int rate : {10, 30, 60, 240}) {
    SCOPED_TRACE(rate);
    Start();
    Application::SetTargetFrameRate(rate);
    const Watcher& watcher = SceneObject::Create("Watcher").AddComponent<Watcher>();
    // Both taps arrive in one frame but must be seen as two separate presses. What does not fit
    // into a frame waits for a later one, and the 60 frames below let the rest come through.
    After("tap 1 0\ntap 2 0");
    After("touch down 7 3 0\ntouch move 7 4 0\ntouch cancel 7");
    After("key press J\nkey press J");
    Frames(60);
    const Lines expected = {"Began 1", "Ended 1",    "Began 2", "Ended 2",
                            "Began 3", "Canceled 4", "J",       "J"};
    EXPECT_EQ(watcher.frames, expected);
    EXPECT_EQ(watcher.steps, expected);
  }
}

TEST_F(InputTest, TapsWhileTimeStandsStillNeverReachThePhysicsStepsButReleasesDo) {
  Start();
  const Watcher& watcher = SceneObject::Create("Watcher").AddComponent<Watcher>();
  After("touch down 0 1 0");
  Time::SetTimeScale(0);
  // The first touch began before time stopped, so the physics steps still owe it an end. The tap
  // and the key come and go unseen, while the last finger is still down when time resumes and so
  // counts as a new touch.
  for (auto events : {"touch up 0", "tap 2 0", "key press J", "touch down 0 3 0", ""})
    After(events);
  Time::SetTimeScale(1);
  Frames(5);
  EXPECT_THAT(watcher.steps, ElementsAre("Began 1", "Ended 1", "Began 3"));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndTheFirstIsThePointer) {
  Start();
  // The ids in the events, 900 and 5, only tell fingers apart; the game sees 0 and 1.
  EXPECT_EQ(After("touch down 900 10 0\ntouch down 5 20 0"), "[0 Began 10][1 Began 20]");
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(After("touch move 900 30 0\ntouch move 5 21 0"), "[0 Moved 30][1 Moved 21]");
  EXPECT_EQ(Input::GetMousePosition().x, 30);
  // The pointer went from 10 to 30, and the axis reports a tenth of that.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2);
  // Lifting finger 77, which never came down, changes nothing.
  EXPECT_EQ(After("touch up 900\ntouch up 77"), "[0 Ended 30][1 Stationary 21]");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::IsTouchPressureSupported());
  // Id 0 is free again and goes to the new finger, while the other keeps 1. The fourth number is
  // the pressure, and the first touch that has one turns the support on.
  EXPECT_EQ(After("touch down 6 40 0 4.5"), "[0 Began 40][1 Stationary 21]");
  EXPECT_EQ(Input::GetTouch(0).pressure, 4.5f);
  EXPECT_TRUE(Input::IsTouchPressureSupported());
  EXPECT_THROW(Input::GetTouch(2), Error);
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhileItsButtonIsDown) {
  Start();
  EXPECT_EQ(After("mouse move 5 5"), "");
  EXPECT_TRUE(Input::IsMousePresent());
  EXPECT_EQ(After("mouse down"), "[0 Began 5]");
  EXPECT_EQ(After("mouse move 9 5"), "[0 Moved 9]");
  EXPECT_EQ(After("mouse up"), "[0 Ended 9]");
  EXPECT_EQ(After("mouse move 12 5"), "");
  EXPECT_EQ(Input::GetMousePosition().x, 12);
}

TEST_F(InputTest, ARepeatedKeyIsAnEventButGoesDownOnlyOnce) {
  Start();
  After("key down LeftShift\nkey down A\ntext 你 A");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_EQ(Input::GetInputString(), "你 A");
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  // A second down without an up between them is a repeat: it still makes an event, with the held
  // shift, but not a new press.
  After("key down A");
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  const Event event = Event::GetCurrent().value();
  EXPECT_TRUE(event.type == EventType::KeyDown && event.keyCode == KeyCode::A && event.shift);
  After("");
  EXPECT_FALSE(Event::GetCurrent());
}

TEST_F(InputTest, AGamepadReadsCentredAndReleasedUnlessItIsConnected) {
  const auto read = [] {
    return Format("{0} {1} {2}", Gamepad::IsConnected(), Gamepad::GetAxis(GamepadAxis::HatY),
                  Gamepad::IsButtonHeld(GamepadButton::L2));
  };
  // A replay that mentions the pad makes it count as connected from the start, long before frame
  // 500.
  Start("500 pad press A");
  Frames();
  EXPECT_EQ(read(), "True 0 False");
  After("pad axis HatY -1\npad press L2");
  EXPECT_EQ(read(), "True -1 True");
  Gamepad::Disconnect();
  EXPECT_EQ(read(), "False 0 False");
  // Disconnecting only hides the pad: the axis comes back as it was. Unplugging resets it, so
  // after plugging in again it reads 0.
  Gamepad::AutoConnect();
  Frames();
  EXPECT_EQ(read(), "True -1 False");
  After("pad unplug");
  EXPECT_EQ(read(), "False 0 False");
  After("pad plug");
  EXPECT_EQ(read(), "True 0 False");
}

TEST_F(InputTest, EachSectionOfAReplayCountsFromItsOwnMoment) {
  // A section counts its frames from its own moment, and lines may stand out of order. The lines
  // above the first @ wait for NoteScriptsStarted, and the second @dialog is kept for the second
  // time that moment is noted.
  Start(R"(
    3 text main     # comments are text here
    1 text early
    @boot
    2 text boot
    @dialog  # the first
    2 text yes
    @dialog
    1 text no
  )");
  Lines typed;
  const auto run = [&](int frames) {
    // Four letters are enough to tell the texts apart, and they cut off the remark that is typed
    // along with "main".
    typed.clear();
    while (frames-- > 0) Frames(), typed.push_back(Input::GetInputString().substr(0, 4));
    return typed;
  };
  EXPECT_THAT(run(3), ElementsAre("", "boot", ""));
  // The sections still waiting for their moment do not count as left.
  EXPECT_FALSE(Input::HasReplayLeft());
  Input::NoteMoment("dialog");
  EXPECT_TRUE(Input::HasReplayLeft());
  EXPECT_THAT(run(3), ElementsAre("", "yes", ""));
  Input::NoteMoment("dialog");
  EXPECT_THAT(run(1), ElementsAre("no"));
  Application::NoteScriptsStarted();
  EXPECT_THAT(run(3), ElementsAre("earl", "", "main"));
  EXPECT_FALSE(Input::HasReplayLeft());
}

TEST_F(InputTest, AMalformedReplayEndsTheRunAndNamesItsLine) {
  LogCapture log;
  for (const char* line : {"tap 1 2", "-1 quit", "1", "1 tap 1", "1 tap 1 2 3", "1 tap nan 2",
                           "1 key down Nope", "1 pad axis A 1", "1 touch poke 0 1 1"}) {
    // The first line is valid, so the error has to count lines to name the second one.
    Start(Format("1 tap 5 5\n{0}\n", line));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("input.txt: line 2"))) << line;
    EXPECT_NE(Application::GetExitStatus(), 0);
  }
}

}  // namespace
