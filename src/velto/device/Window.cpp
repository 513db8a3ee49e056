/*
 * Keeps the one window, its GL context and their settings in `state`. Open makes a visible window
 * unless the run is headless; otherwise EnsureContext makes a hidden one at the first need, and
 * both go through MakeWindow and StartVideo. Sizes come from the drawable area while the window is
 * visible, and from the options when it is not. Close clears the state but leaves the video driver
 * running for the next engine.
 */
#include "velto/device/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "velto/core/Log.h"
#include "velto/device/Screen.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

constexpr int kMaxVerticalSyncCount = 4;

// `cannotDraw` remembers a failed attempt, so that EnsureContext neither tries nor logs again
// before Close.
struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool visible = false;
  bool cannotDraw = false;
  int width = 0;
  int height = 0;
  int verticalSyncCount = 0;
  std::string clipboard;
};

State state;

bool IsOffscreenDriver(std::string_view name) { return name == "offscreen" || name == "dummy"; }

// Must run after the video subsystem has started and before a window is created. Framebuffer 0
// asks for no depth buffer.
void AskForContextKind() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The video driver and the GL library outlive an engine, because loading them is the slow part.
bool StartVideo(bool visible) {
  if (const char* running = SDL_GetCurrentVideoDriver()) {
    // A running driver is kept if it is of the wanted kind: a desktop one for a visible window, an
    // offscreen one for a hidden window.
    if (IsOffscreenDriver(running) != visible) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // With both hints off, a finger does not also arrive as a mouse, nor a mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (visible) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  } else {
    // The override priority beats a driver named in the environment; the branch above lifts it
    // again for a visible start.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  AskForContextKind();
  // SDL may have settled on a driver that shows nothing, where a visible window would be
  // pointless. The text set here is what Open logs.
  if (visible && IsOffscreenDriver(SDL_GetCurrentVideoDriver())) {
    SDL_SetError("no display");
  } else if (SDL_GL_LoadLibrary(nullptr) == 0) {
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

void DestroyWindow() {
  if (state.context) SDL_GL_DeleteContext(state.context);
  if (state.window) SDL_DestroyWindow(state.window);
  state.context = nullptr;
  state.window = nullptr;
}

bool MakeWindow(bool visible) {
  if (!StartVideo(visible)) return false;
  const Uint32 kind = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  // `state.visible` is still false when Open gets here, so the size comes from the options.
  state.window = SDL_CreateWindow(Application::GetOptions().title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, Window::GetWidth(), Window::GetHeight(),
                                  SDL_WINDOW_OPENGL | kind);
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  // Window and context exist together or not at all; a window without a context is taken down.
  if (!state.context) DestroyWindow();
  return state.context != nullptr;
}

int WithinScreenLimits(int size) { return std::clamp(size, 1, Screen::kMaxSize); }

}  // namespace

bool Window::EnsureContext() {
  if (state.context || state.cannotDraw) return HasContext();
  state.cannotDraw = !MakeWindow(false);
  if (state.cannotDraw) Log::Error("Nothing will be drawn: no OpenGL ES 3 ({0})", SDL_GetError());
  return HasContext();
}

bool Window::HasContext() { return state.context != nullptr; }

bool Window::IsVisible() { return state.visible; }

int Window::GetWidth() {
  return WithinScreenLimits(state.visible ? state.width : Application::GetOptions().width);
}

int Window::GetHeight() {
  return WithinScreenLimits(state.visible ? state.height : Application::GetOptions().height);
}

PixelRect Window::GetPictureRect() {
  // The smaller ratio fits both sides. An 800 by 600 screen in a 1920 by 1080 window scales by 1.8
  // to 1440 by 1080, with 240 pixels free at the left and right.
  const double scale = std::min(static_cast<double>(GetWidth()) / Screen::GetWidth(),
                                static_cast<double>(GetHeight()) / Screen::GetHeight());
  const int width = std::max(1, static_cast<int>(std::lround(Screen::GetWidth() * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(Screen::GetHeight() * scale)));
  return {(GetWidth() - width) / 2, (GetHeight() - height) / 2, width, height};
}

void Window::Swap() {
  if (state.visible) SDL_GL_SwapWindow(state.window);
}

int Window::GetVerticalSyncCount() { return state.verticalSyncCount; }

void Window::SetVerticalSyncCount(int count) {
  state.verticalSyncCount = std::clamp(count, 0, kMaxVerticalSyncCount);
  if (state.visible) SDL_GL_SetSwapInterval(state.verticalSyncCount);
}

float Window::GetPixelDensity() {
  if (!state.visible) return 1;
  int desktopWidth = 0;
  SDL_GetWindowSize(state.window, &desktopWidth, nullptr);
  // A drawable 2880 wide in a window of 1440 desktop units gives 2.
  return static_cast<float>(state.width) / static_cast<float>(std::max(1, desktopWidth));
}

float Window::GetMonitorDpi() {
  if (!state.visible) return 0;
  float dpi = 0;
  const int monitor = SDL_GetWindowDisplayIndex(state.window);
  return SDL_GetDisplayDPI(monitor, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

std::string Window::GetClipboard() {
  if (!state.visible) return state.clipboard;
  char* text = SDL_GetClipboardText();
  // SDL hands over the buffer, so it is copied and then freed; freeing null does nothing.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void Window::SetClipboard(const std::string& text) {
  if (state.visible) {
    SDL_SetClipboardText(text.c_str());
  } else {
    state.clipboard = text;
  }
}

bool Window::Browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
  return false;
}

void Window::Open() {
  if (Application::GetOptions().headless) return;
  state.visible = MakeWindow(true);
  // `cannotDraw` stays false here, so EnsureContext can still try an offscreen window later.
  if (!state.visible) {
    Log::Warning("Running on without a window ({0})", SDL_GetError());
    // Nobody can answer a dialog in this run either.
    EngineOptions options = Application::GetOptions();
    options.headless = true;
    Application::Reset(std::move(options));
    return;
  }
  // The swap interval belongs to the current context, so it can be set only once the window is
  // made and marked visible.
  SetVerticalSyncCount(0);
  // Until this first call the stored size is 0 by 0, which the getters would clamp to 1 by 1.
  NoteResized();
}

void Window::Close() {
  DestroyWindow();
  state = {};
}

void Window::NoteResized() {
  if (state.visible) SDL_GL_GetDrawableSize(state.window, &state.width, &state.height);
}

}  // namespace velto
