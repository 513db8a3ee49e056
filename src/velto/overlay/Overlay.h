#pragma once

#include <functional>

#include "velto/core/Ref.h"

namespace velto {

class Texture;

// The immediate-mode debug overlay, drawn over the finished frame before the end-of-frame tasks, so
// that screenshots show it. Panels are functions that build their windows with the overlay's
// toolkit, which only this folder includes. It reads the engine's input, replays included, and a
// press that it takes reaches no UI handler. With no panel it costs nothing.
class Overlay {
 public:
  using Panel = std::function<void()>;

  // Called once a frame, in the order added, until removed. Gives the panel's id.
  static int AddPanel(Panel panel);
  static void RemovePanel(int id);

  // The toolkit's id of a picture that a panel draws in this frame; the overlay holds it until the
  // frame is drawn.
  static void* PictureId(const Ref<Texture>& picture);

  // Whether the overlay has the pointer, or the keyboard, in this frame.
  static bool TakesPointer();
  static bool TakesKeyboard();
};

}  // namespace velto
