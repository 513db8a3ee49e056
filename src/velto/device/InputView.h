#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "velto/device/Event.h"
#include "velto/device/Gamepad.h"
#include "velto/device/InputChange.h"
#include "velto/device/Touch.h"

namespace velto {

// What the input looks like during one frame or physics step.
struct InputState {
  using Keys = std::bitset<kKeyCodeCount>;
  using PadButtons = std::bitset<static_cast<int>(GamepadButton::Start) + 1>;

  struct Pad {
    bool plugged = false;
    PadButtons held;
    std::array<float, static_cast<int>(GamepadAxis::RightStickY) + 1> axes{};
  };

  std::vector<Touch> touches;
  Vector2 pointer;
  Vector2 pointerDelta;
  Vector2 scroll;
  bool pointerIsMouse = false;
  Keys held;
  Keys changed;
  std::string text;
  std::vector<Event> events;
  Pad pad;
};

// The input as one reader sees it who looks at its own pace: frames, physics steps or a movie.
// Changes wait in line, and a step takes as many as it can without hiding an earlier one.
class InputView {
 public:
  const InputState& GetState() const { return state_; }
  bool HasWaiting() const { return !waiting_.empty(); }

  void Push(const InputChange& change);
  void Step();

  // Forgets the waiting presses that are over again, for a reader that is not looking.
  void DropFinishedPresses();

 private:
  static constexpr int kNoFinger = -1;

  void BeginStep();
  Touch* FindTouch(std::int64_t fingerId);
  bool WouldHideAnother(const InputChange& change);
  void Apply(const InputChange& change);
  void BeginTouch(const InputChange& change);
  void ContinueTouch(const InputChange& change);
  void MovePointer(const InputChange& change);
  void SetKey(KeyCode key, bool down);
  void ApplyToPad(const InputChange& change);
  Event& AddEvent(EventType type);

  InputState state_;
  std::vector<InputChange> waiting_;
  InputState::PadButtons changedPadButtons_;
  int pointerFinger_ = kNoFinger;
};

}  // namespace velto
