/*
 * Leads changes from the desktop, the replay and Inject to the views that hold the state. Gather
 * collects what has arrived, and Route hands focus, pause and quit to Application, turns the
 * mouse's first button into a touch, numbers the finger and pushes the result to both views. The
 * frame view steps at once in StepFrame, while the physics view keeps its copy waiting until
 * StepPhysics. With a modal view, new presses stop there and the game's views get the rest.
 */
#include "velto/device/InputHub.h"

#include <algorithm>
#include <memory>

#include "velto/core/Files.h"
#include "velto/scene/Application.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

using Change = InputChange::Kind;

std::unique_ptr<InputHub> hub;

InputReplay LoadReplay(const std::string& file) {
  try {
    const std::optional<std::string> text = ReadTextFile(file);
    Require(text, "it cannot be read");
    return InputReplay(*text);
  } catch (const Error& error) {
    Application::ReportDeadEnd(Format("Cannot replay {0}: {1}", file, error.what()));
    return {};
  }
}

bool StartsSomething(const InputChange& change) {
  return change.kind == Change::TouchDown || change.kind == Change::KeyDown ||
         change.kind == Change::Text || change.kind == Change::Scroll ||
         (change.kind == Change::PadButton && change.value != 0);
}

}  // namespace

InputHub& InputHub::Get() {
  if (!hub) hub = std::make_unique<InputHub>();
  return *hub;
}

void InputHub::Open() {
  Close();
  const std::string& file = Application::GetOptions().inputFile;
  InputHub& opened = Get();
  if (!file.empty()) opened.replay_ = LoadReplay(file);
  // A replay that uses the pad before plugging it in counts on one being there. The plug is queued
  // first, ahead of the replay's own changes.
  if (opened.replay_.StartsWithPad()) opened.Inject({.kind = Change::PadPlug, .value = 1});
}

void InputHub::Close() { hub.reset(); }

const InputState& InputHub::GetState() const {
  return (Time::IsInPhysicsStep() ? physicsView_ : frameView_).GetState();
}

void InputHub::StepFrame() {
  Gather(nullptr);
  frameView_.Step();
  // The taps on a pause menu must not turn into blows when the game goes on.
  if (Time::GetTimeScale() == 0) physicsView_.DropFinishedPresses();
}

void InputHub::StepModal(InputView& view) {
  Gather(&view);
  view.Step();
}

void InputHub::Gather(InputView* modal) {
  desktop_.Poll(arrived_);
  // The exchange gives the loop a list of its own, so a nested Gather finds arrived_ empty and can
  // fill it without disturbing this walk.
  replay_.TakeDue(arrived_);
  // Focus and pause hooks run meanwhile, and may come back here by playing a movie.
  for (InputChange& change : std::exchange(arrived_, {})) Route(std::move(change), modal);
}

void InputHub::Route(InputChange change, InputView* modal) {
  if (change.kind == Change::Focus) return Application::SetFocused(change.value != 0);
  if (change.kind == Change::Pause) return Application::SetPaused(change.value != 0);
  if (change.kind == Change::Quit) return Application::Quit();

  TurnMouseIntoTouch(change);
  if (change.IsTouch() && !NumberFinger(change)) return;
  if (modal) modal->Push(change);
  // Releases and moves go on to the game, so a key held when the dialog opened does not stay
  // stuck. A release whose press the game never got does nothing there, as the view knows no such
  // touch or held key.
  if (modal && StartsSomething(change)) return;
  frameView_.Push(change);
  physicsView_.Push(change);
}

void InputHub::TurnMouseIntoTouch(InputChange& change) {
  const bool isKey = change.kind == Change::KeyDown || change.kind == Change::KeyUp;
  if (change.kind == Change::MouseMove) {
    mousePosition_ = change.position;
    if (mouseIsDown_) change.kind = Change::TouchMove;
  } else if (isKey && static_cast<KeyCode>(change.code) == KeyCode::Mouse0) {
    mouseIsDown_ = change.kind == Change::KeyDown;
    // Code stays 0, and fromMouse tells this touch from a finger 0. The mouse's moves must carry
    // the same pair, or NumberFinger will not match them with the press.
    change = {.kind = mouseIsDown_ ? Change::TouchDown : Change::TouchUp,
              .position = mousePosition_,
              .fromMouse = true};
  }
}

// Replaces the source's own name for the finger with ours. False for a change that makes no sense.
bool InputHub::NumberFinger(InputChange& change) {
  // Finger numbers are slots, and the lowest free one is given: source ids 7 and 3 become 0 and 1,
  // and once 7 lifts, the next finger is 0 again. An eleventh finger finds no slot, and its later
  // changes are dropped too.
  auto finger = std::ranges::find_if(fingers_, [&](const std::optional<Finger>& known) {
    return known && known->sourceId == change.code && known->isMouse == change.fromMouse;
  });
  if (change.kind == Change::TouchDown) {
    if (finger != fingers_.end()) return false;
    finger = std::ranges::find_if(fingers_, [](const auto& known) { return !known; });
  }
  if (finger == fingers_.end()) return false;

  if (!change.hasPosition) change.position = (*finger)->position;
  *finger = Finger{change.code, change.fromMouse, change.position};
  if (change.EndsTouch()) finger->reset();
  feltPressure_ |= change.value > 0;
  change.code = finger - fingers_.begin();
  return true;
}

void InputHub::UsePad(bool use) {
  usePad_ = use;
  desktop_.UsePad(use);
}

void InputHub::Vibrate() {
  ++vibrations_;
  desktop_.Rumble();
}

}  // namespace velto
