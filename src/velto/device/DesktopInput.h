#pragma once

#include <vector>

#include "velto/device/InputChange.h"

namespace velto {

// Reads the window's events and the first game controller. Without a visible window it reads none.
class DesktopInput {
 public:
  DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  ~DesktopInput();

  void Poll(std::vector<InputChange>& changes);

  // While it is off, the controller is closed and no other is opened.
  void UsePad(bool use) { usePad_ = use; }
  void Rumble();

 private:
  static constexpr int kNoPad = -1;

  void KeepPadOpen(std::vector<InputChange>& changes);
  void ClosePad();

  bool hasPads_ = false;
  bool usePad_ = true;
  int padId_ = kNoPad;
};

}  // namespace velto
