#pragma once

#include <string>

namespace velto {

// A rectangle of whole pixels, counted from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The program's one window and its OpenGL ES 3 context. When the run is headless or there is no
// display, the window is offscreen and is made only once somebody wants to draw.
class Window {
 public:
  // Makes the context if need be; it stays current on the main thread until the engine goes.
  // False, which is logged once, when this machine cannot draw at all.
  static bool EnsureContext();
  static bool HasContext();

  // Whether a person can see it.
  static bool IsVisible();

  // The size of framebuffer 0, in pixels.
  static int GetWidth();
  static int GetHeight();

  // Where in framebuffer 0 the screen's picture belongs: centred, as large as its shape allows.
  static PixelRect GetPictureRect();

  // Shows framebuffer 0. Whoever drew into it calls this.
  static void Swap();

  // How many refreshes of the monitor a swap waits for; 0 for none.
  static int GetVerticalSyncCount();
  static void SetVerticalSyncCount(int count);

  // Pixels for each unit in which the desktop counts pointer positions.
  static float GetPixelDensity();
  // The monitor's dots per inch; 0 when there is none or it does not tell.
  static float GetMonitorDpi();

  // The desktop's clipboard; without a visible window, one that only this run sees.
  static std::string GetClipboard();
  static void SetClipboard(const std::string& text);

  // Has the desktop open the address, through no shell. Gives false, with a log line, if it cannot.
  static bool Browse(const std::string& url);

  // The device module's calls.
  static void Open();
  static void Close();
  static void NoteResized();
};

}  // namespace velto
