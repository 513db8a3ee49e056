#include "velto/graphics/Surface.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "velto/device/Screen.h"
#include "velto/graphics/Graphics.h"

namespace velto {
namespace {

constexpr int kScreenDepthBits = 24;
constexpr GLbitfield kDepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

struct ScreenState {
  Ref<RenderTexture> texture;
  GLbitfield buffersToClear = 0;
  Color background;
};

ScreenState& GetScreen() {
  static ScreenState& screen = *new ScreenState;
  return screen;
}

void ClearBound(GLbitfield buffers, Color background) {
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(buffers);
}

enum class ScreenUse { Read, Draw, CopyColoursOver };

// After a change of resolution the last picture stays readable until something is drawn.
//
// Colours copied over all of the screen replace a clear of them, and leave the depths alone, whose
// clear therefore waits for the next drawing: on a software driver every clear done apart is a pass
// over the whole screen.
void BindScreen(ScreenUse use) {
  ScreenState& screen = GetScreen();
  const auto [width, height] = Screen::GetResolution();
  if (!screen.texture) screen.texture = Make<RenderTexture>(width, height, kScreenDepthBits);
  if (use != ScreenUse::Read || screen.buffersToClear & GL_COLOR_BUFFER_BIT) {
    screen.texture->Resize(width, height);
  }
  screen.texture->BindAsTarget();
  if (use == ScreenUse::CopyColoursOver) {
    screen.buffersToClear &= ~GL_COLOR_BUFFER_BIT;
  } else if (screen.buffersToClear) {
    ClearBound(std::exchange(screen.buffersToClear, 0), screen.background);
  }
}

// Gives the framebuffer that it has bound.
unsigned BindToRead(RenderTexture* texture) {
  if (!texture) {
    BindScreen(ScreenUse::Read);
    return GetScreen().texture->GetFramebuffer();
  }
  // Bound for reading alone: what it holds stays as it was.
  texture->Create();
  glBindFramebuffer(GL_FRAMEBUFFER, texture->GetFramebuffer());
  return texture->GetFramebuffer();
}

// Whether the framebuffer bound for `texture`, null for the screen, gives colours to copy: a
// depth texture has none, and a framebuffer that the driver cannot read copies nothing.
bool GivesColours(const RenderTexture* texture) {
  if (texture && texture->GetFormat() == RenderTextureFormat::Depth) return false;
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Depths are copied as they are, never blended.
void CopyBound(PixelRect from, PixelRect to, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
  const bool stretches = from.width != to.width || from.height != to.height;
  glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y,
                    to.x + to.width, to.y + to.height, buffers,
                    stretches && buffers == GL_COLOR_BUFFER_BIT ? GL_LINEAR : GL_NEAREST);
}

// Only 8-bit colours can be read directly.
std::vector<Color32> ReadConverted(RenderTexture& texture, PixelRect area) {
  RenderTexture* active = RenderTexture::GetActive();
  const Ref<RenderTexture> copy =
      RenderTexture::GetTemporary(texture.GetWidth(), texture.GetHeight());
  Graphics::Blit(&texture, copy.Get());
  RenderTexture::SetActive(active);
  RenderTexture::ReleaseTemporary(copy.Get());
  return Surface{copy.Get(), nullptr, area}.Read();
}

int ToPixel(float coordinate, int size) { return std::clamp(RoundToInt(coordinate), 0, size); }

}  // namespace

PixelRect ToPixels(Rect rect, int width, int height) {
  const int x = ToPixel(rect.x, width);
  const int y = ToPixel(rect.y, height);
  return {x, y, std::max(0, ToPixel(rect.x + rect.width, width) - x),
          std::max(0, ToPixel(rect.y + rect.height, height) - y)};
}

Surface Surface::Whole(RenderTexture* color) {
  if (!color) return {.area = {0, 0, Screen::GetWidth(), Screen::GetHeight()}};
  return {.color = color, .area = {0, 0, color->GetWidth(), color->GetHeight()}};
}

Surface Surface::WholePicture() {
  const ScreenState& screen = GetScreen();
  const bool isBlank = screen.buffersToClear & GL_COLOR_BUFFER_BIT;
  return {.area = Whole(isBlank ? nullptr : screen.texture.Get()).area};
}

bool Surface::Bind() const {
  if (!Window::EnsureContext()) return false;
  if (color) {
    color->BindAsTarget(depth);
  } else {
    BindScreen(ScreenUse::Draw);
  }
  glViewport(area.x, area.y, area.width, area.height);
  return true;
}

void Surface::Clear(bool depthToo, std::optional<Color> background) const {
  const GLbitfield buffers =
      (depthToo ? kDepthAndStencil : 0) | (background ? GL_COLOR_BUFFER_BIT : 0);
  if (!color && IsWhole()) {
    GetScreen().buffersToClear |= buffers;
    if (background) GetScreen().background = *background;
    return;
  }
  // A texture that holds this very clear, and nothing drawn over it since, is left alone.
  const bool isWholeTexture = color && !depth && IsWhole();
  const Color clearColor = background.value_or(Color());
  if (!buffers || (isWholeTexture && color->HoldsClear(buffers, clearColor)) || !Bind()) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
  ClearBound(buffers, clearColor);
  glDisable(GL_SCISSOR_TEST);
  if (isWholeTexture) color->NoteClear(buffers, clearColor);
}

std::vector<Color32> Surface::Read() const {
  if (color && color->GetFormat() != RenderTextureFormat::ARGB32)
    return ReadConverted(*color, area);
  std::vector<Color32> pixels(static_cast<std::size_t>(area.width) * area.height);
  if (pixels.empty() || !Window::EnsureContext()) return pixels;
  BindToRead(color);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (!color) {
    for (Color32& pixel : pixels) pixel.a = UINT8_MAX;
  }
  return pixels;
}

void Surface::CopyTo(const Surface& other) const {
  if (!Window::EnsureContext()) return;
  const unsigned source = BindToRead(color);
  // A source without colours to give leaves the screen its clear.
  if (!other.color && other.IsWhole() && GivesColours(color)) {
    BindScreen(ScreenUse::CopyColoursOver);
  } else {
    other.Bind();
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  CopyBound(area, other.area);
}

void Surface::CopyDepthTo(const Surface& other) const {
  if (!Window::EnsureContext()) return;
  const unsigned source = BindToRead(depth ? depth : color);
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  CopyBound(area, other.area, GL_DEPTH_BUFFER_BIT);
}

bool Surface::IsWhole() const {
  const PixelRect whole = Whole(color).area;
  return area.width == whole.width && area.height == whole.height;
}

void Surface::Present() {
  if (!Window::HasContext()) return;
  if (!Window::IsVisible()) return glFlush();
  BindScreen(ScreenUse::Read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const PixelRect picture = Window::GetPictureRect();
  if (picture.width != Window::GetWidth() || picture.height != Window::GetHeight()) {
    ClearBound(GL_COLOR_BUFFER_BIT, Color::Black());
  }
  CopyBound(WholePicture().area, picture);
  Window::Swap();
}

void Surface::ResetScreen() { GetScreen() = {}; }

}  // namespace velto
