#pragma once

#include <array>
#include <optional>

#include "velto/device/DesktopInput.h"
#include "velto/device/InputReplay.h"
#include "velto/device/InputView.h"

namespace velto {

// Gathers input from the desktop, the replay and tests, numbers the fingers, and feeds the views.
class InputHub {
 public:
  // Without an engine, one that nothing ever reaches.
  static InputHub& Get();
  // Starts afresh with the replay and the window of this run; or with neither.
  static void Open();
  static void Close();

  // That of the physics step, inside one, or else that of the frame.
  const InputState& GetState() const;

  void StepFrame();
  void StepPhysics() { physicsView_.Step(); }
  // For something modal: new presses reach only this view, while the game still learns of releases.
  void StepModal(InputView& view);

  void Inject(const InputChange& change) { arrived_.push_back(change); }
  InputReplay& GetReplay() { return replay_; }
  bool HasReplayLeft() const { return replay_.HasAnyLeft() || frameView_.HasWaiting(); }
  bool HasFeltPressure() const { return feltPressure_ || replay_.HasPressure(); }

  bool IsPadInUse() const { return usePad_; }
  void UsePad(bool use);

  void Vibrate();
  int GetVibrationCount() const { return vibrations_; }

 private:
  static constexpr std::size_t kMaxFingers = 10;

  struct Finger {
    std::int64_t sourceId;
    bool isMouse;
    Vector2 position;
  };

  void Gather(InputView* modal);
  void Route(InputChange change, InputView* modal);
  void TurnMouseIntoTouch(InputChange& change);
  bool NumberFinger(InputChange& change);

  DesktopInput desktop_;
  InputReplay replay_;
  std::vector<InputChange> arrived_;
  std::array<std::optional<Finger>, kMaxFingers> fingers_;
  InputView frameView_;
  InputView physicsView_;
  Vector2 mousePosition_;
  bool mouseIsDown_ = false;
  bool feltPressure_ = false;
  bool usePad_ = true;
  int vibrations_ = 0;
};

}  // namespace velto
