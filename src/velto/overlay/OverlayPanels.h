#pragma once

#include <vector>

#include "velto/overlay/Overlay.h"

namespace velto {

// The overlay's shared state: its panels, and whether the toolkit is running.
struct OverlayPanels {
  struct Entry {
    int id;
    Overlay::Panel panel;
  };

  static OverlayPanels& Get() {
    static OverlayPanels panels;
    return panels;
  }

  std::vector<Entry> entries;
  int lastId = 0;
  bool isRunning = false;
};

}  // namespace velto
