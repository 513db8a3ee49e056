#pragma once

#include <cstdint>
#include <vector>

#include "velto/graphics/Texture.h"
#include "velto/overlay/Overlay.h"

namespace velto {

// The overlay's shared state: its panels, the pictures that they draw in this frame, and whether
// the toolkit is running.
struct OverlayPanels {
  // The font atlas; a picture's id is its place in `pictures` plus kFirstPictureId.
  static constexpr std::uintptr_t kFontId = 1;
  static constexpr std::uintptr_t kFirstPictureId = 2;

  struct Entry {
    int id;
    Overlay::Panel panel;
  };

  static OverlayPanels& Get() {
    static OverlayPanels panels;
    return panels;
  }

  std::vector<Entry> entries;
  std::vector<Ref<Texture>> pictures;
  int lastId = 0;
  bool isRunning = false;
};

}  // namespace velto
