#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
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

  // Shared, so that a panel that removes itself runs to its end.
  struct Entry {
    int id;
    std::shared_ptr<Overlay::Panel> panel;
  };

  static OverlayPanels& Get() {
    static OverlayPanels panels;
    return panels;
  }

  bool Has(int id) const {
    return std::ranges::any_of(entries, [id](const Entry& entry) { return entry.id == id; });
  }

  std::vector<Entry> entries;
  std::vector<Ref<Texture>> pictures;
  int lastId = 0;
  bool isRunning = false;
  bool isShown = false;  // whether the frame has panels, whose windows may take input
};

}  // namespace velto
