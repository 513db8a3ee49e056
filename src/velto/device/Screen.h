#pragma once

#include "velto/core/Class.h"
#include "velto/core/Vector.h"

namespace velto {

struct Resolution {
  static void Describe(Class<Resolution>& c);

  int width = 0;
  int height = 0;
};

// The picture that the game draws and in whose pixels, from the bottom left, input is given. It has
// the window's size until SetResolution gives it one of its own; then it is scaled to the window.
class Screen {
 public:
  static constexpr int kMaxSize = 8192;
  static constexpr float kDpiWithoutMonitor = 160;

  static void Describe(Class<Screen>& c);

  static int GetWidth() { return GetResolution().width; }
  static int GetHeight() { return GetResolution().height; }
  static Vector2 GetSize();
  static Resolution GetResolution();
  static Resolution GetNativeResolution();

  // Takes effect at once. The window stays as it is, whatever `fullScreen` says.
  static void SetResolution(int width, int height, bool fullScreen = true);
  static bool IsFullScreen();

  static float GetDpi();

  // Back to the window's size.
  static void Reset();
};

}  // namespace velto
