/*
 * Keeps the drawing size the game chose and falls back to the window's size while there is none.
 * Width, height and `GetSize` all go through `GetResolution`, so a change shows in each of them at
 * the next call.
 */
#include "velto/device/Screen.h"

#include <optional>

#include "velto/device/Window.h"

namespace velto {
namespace {

std::optional<Resolution> chosenResolution;
// Only remembered and reported; the drawing size does not depend on it.
bool chosenFullScreen = true;

}  // namespace

void Resolution::Describe(Class<Resolution>& c) {
  c.Doc("A size in pixels.")
      .Field("width", &Resolution::width)
      .Field("height", &Resolution::height);
}

void Screen::Describe(Class<Screen>& c) {
  c.Doc("The picture that the game draws. Input is given in its pixels, from the bottom left.")
      .StaticProperty("width", &GetWidth)
      .StaticProperty("height", &GetHeight)
      .StaticProperty("currentResolution", &GetResolution)
      .StaticProperty("nativeResolution", &GetNativeResolution)
      .Doc("The size of the window.")
      .StaticProperty("fullScreen", &IsFullScreen)
      .StaticProperty("dpi", &GetDpi)
      .StaticProperty("verticalSyncCount", &Window::GetVerticalSyncCount,
                      &Window::SetVerticalSyncCount)
      .StaticMethod("SetResolution(width, height, fullScreen)",
                    [](int width, int height, std::optional<bool> fullScreen) {
                      SetResolution(width, height, fullScreen.value_or(true));
                    })
      .Doc("Changes the drawing size. The window keeps its own and shows the picture scaled.");
}

Vector2 Screen::GetSize() {
  return {static_cast<float>(GetWidth()), static_cast<float>(GetHeight())};
}

// In a 1280x720 window this gives 1280x720 and follows the window as it is resized. After
// `SetResolution(640, 360)` it stays at 640x360, while the native resolution still follows the
// window.
Resolution Screen::GetResolution() {
  return chosenResolution ? *chosenResolution : GetNativeResolution();
}

Resolution Screen::GetNativeResolution() { return {Window::GetWidth(), Window::GetHeight()}; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // Checked before anything is stored, so a refused size leaves the former one in force. Both 1
  // and `kMaxSize` are allowed.
  Require(width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize,
          "A resolution is 1 to {0} pixels each way, not {1}x{2}", kMaxSize, width, height);
  chosenResolution = Resolution{width, height};
  chosenFullScreen = fullScreen;
}

bool Screen::IsFullScreen() { return chosenFullScreen; }

float Screen::GetDpi() {
  const float dpi = Window::GetMonitorDpi();
  // Zero or less counts as unknown, so callers can divide by the result.
  return dpi > 0 ? dpi : kDpiWithoutMonitor;
}

void Screen::Reset() {
  chosenResolution.reset();
  chosenFullScreen = true;
}

}  // namespace velto
