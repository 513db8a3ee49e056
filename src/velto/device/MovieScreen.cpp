/*
 * Draws without shaders: flat shapes are scissored clears, and the picture is a blit from a
 * texture. The constructor records the drawing state that `SetPicture` and `Show` change, and the
 * destructor puts it back. `SetPicture` has to come before the first `Show`, since the scaling
 * divides by the picture's size.
 */
#include "velto/device/MovieScreen.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace velto {
namespace {

constexpr float kTrackStart = 0.08f;
constexpr float kTrackEnd = 0.97f;
constexpr Color kBarColor(0.08f, 0.08f, 0.1f);
constexpr Color kTrackColor(0.35f, 0.35f, 0.38f);

// A clear ignores the viewport but obeys the scissor box and the colour mask, so `Show` enables
// the scissor test and opens the mask first.
void Fill(const PixelRect& rect, Color color) {
  glScissor(rect.x, rect.y, rect.width, rect.height);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

int Share(int size, float share) { return RoundToInt(static_cast<float>(size) * share); }

// The whole track is drawn in grey and the played part over it in white: at progress 0.25 a track
// of 1000 pixels gets 250 white ones.
void DrawTrack(PixelRect track, float progress) {
  Fill(track, kTrackColor);
  track.width = Share(track.width, Clamp01(progress));
  Fill(track, Color::White());
}

// Two bars, each a third of the size, mean playing. When paused, a triangle pointing right is
// built from rows one pixel high: size 6 gives widths 2, 4, 6, 6, 4, 2.
void DrawPauseButton(int left, int bottom, int size, bool paused) {
  if (!paused) {
    Fill({left, bottom, size / 3, size}, Color::White());
    Fill({left + size - size / 3, bottom, size / 3, size}, Color::White());
    return;
  }
  for (int row = 0; row < size; ++row) {
    Fill({left, bottom + row, 2 * std::min(row + 1, size - row), 1}, Color::White());
  }
}

// In an area of 1000x500 the bar is 40 high and the track starts at 80, 890 wide and 5 thick. The
// button, 20 in size, sits at 30, centred in the space left of the track.
void DrawBar(const PixelRect& area, float progress, bool paused) {
  const int height = Share(area.height, MovieScreen::kBarHeight);
  const int start = Share(area.width, kTrackStart);
  const int thickness = std::max(2, height / 8);
  Fill({area.x, area.y, area.width, height}, kBarColor);
  DrawPauseButton(area.x + start / 2 - height / 4, area.y + height / 4, height / 2, paused);
  DrawTrack({area.x + start, area.y + (height - thickness) / 2,
             Share(area.width, kTrackEnd - kTrackStart), thickness},
            progress);
}

}  // namespace

// Capped at the right end only, as the caller recognizes the pause button by a negative result. A
// place of 0.525 gives 0.5.
float MovieScreen::ProgressAt(float x) {
  return std::min(1.0f, (x - kTrackStart) / (kTrackEnd - kTrackStart));
}

MovieScreen::MovieScreen(Color background, MovieControls controls, MovieScaling scaling)
    : background_(background), controls_(controls), scaling_(scaling) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &saved_.drawFramebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &saved_.readFramebuffer);
  // This is the binding of the active texture unit, so the same unit has to be active when the
  // destructor restores it.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &saved_.texture);
  glGetIntegerv(GL_SCISSOR_BOX, saved_.scissor);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, saved_.clearColor);
  glGetBooleanv(GL_COLOR_WRITEMASK, saved_.colorMask);
  saved_.scissorTest = glIsEnabled(GL_SCISSOR_TEST);

  glGenTextures(1, &texture_);
  glGenFramebuffers(1, &framebuffer_);
}

// Deleting a bound object resets its binding to 0, so the objects go first and the saved bindings
// are restored after them.
MovieScreen::~MovieScreen() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);

  const auto& [draw, read, texture, box, color, mask, scissorTest] = saved_;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindTexture(GL_TEXTURE_2D, texture);
  glScissor(box[0], box[1], box[2], box[3]);
  glClearColor(color[0], color[1], color[2], color[3]);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  // `Show` only ever turns the test on, so there is something to undo only if it was off before.
  if (!scissorTest) glDisable(GL_SCISSOR_TEST);
}

void MovieScreen::SetPicture(const Video::Picture& picture) {
  width_ = picture.width;
  height_ = picture.height;
  pixelAspect_ = picture.pixelAspect;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Allocates the texture anew each time, so the size may differ from one picture to the next. The
  // pixels are four bytes each.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
}

void MovieScreen::Show(float progress, bool paused) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  // Covers the whole window, including what lies outside the picture's area, as a swap need not
  // keep the earlier contents.
  Fill({0, 0, Window::GetWidth(), Window::GetHeight()}, background_);

  const PixelRect area = Window::GetPictureRect();
  DrawPicture(area);
  // A pause brings up the full bar whatever the controls are, so that the play sign is seen.
  if (controls_ == MovieControls::Full || paused) {
    DrawBar(area, progress, paused);
  } else if (controls_ == MovieControls::Minimal) {
    DrawTrack({area.x, area.y, area.width, std::max(2, Share(area.height, kBarHeight / 8))},
              progress);
  }
  Window::Swap();
}

// The picture's own width is first corrected for pixels that are not square. A 400x200 picture in
// 800x600 has scales 2 and 3: `Fill` takes 3 and gives 1200x600, which overflows the sides, while
// the default takes 2 and gives 800x400.
Vector2 MovieScreen::GetShownSize(const PixelRect& area) const {
  const Vector2 own(static_cast<float>(width_) * pixelAspect_, height_);
  const Vector2 room(area.width, area.height);
  const Vector2 scale = room / own;
  switch (scaling_) {
    case MovieScaling::None:
      return own;
    case MovieScaling::Fill:
      return own * std::max(scale.x, scale.y);
    case MovieScaling::Stretch:
      return room;
    default:
      return own * std::min(scale.x, scale.y);
  }
}

void MovieScreen::DrawPicture(const PixelRect& area) const {
  const Vector2 size = GetShownSize(area);
  const int width = RoundToInt(size.x);
  const int height = RoundToInt(size.y);
  const int left = area.x + (area.width - width) / 2;
  const int bottom = area.y + (area.height - height) / 2;
  // A picture larger than the area starts at a negative offset, 1200 in 800 at -200, and the
  // scissor box cuts off what sticks out.
  glScissor(area.x, area.y, area.width, area.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // The source runs from `height_` down to 0, which turns the picture over: its first row lands at
  // the top, while the window counts from the bottom.
  glBlitFramebuffer(0, height_, width_, 0, left, bottom, left + width, bottom + height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace velto
