#pragma once

#include "velto/core/Vector.h"
#include "velto/device/Handheld.h"
#include "velto/device/Window.h"
#include "velto/media/Video.h"

namespace velto {

// Shows a movie's pictures and controls in the window. It needs the drawing context, and gives its
// state back as it found it, since the renderer remembers that state.
class MovieScreen {
 public:
  // The share of the screen's height that the bar of the full controls takes, at the bottom.
  static constexpr float kBarHeight = 0.08f;

  // How far along the bar's track a place is, given as a share of the screen's width; below 0 it is
  // on the pause button.
  static float ProgressAt(float x);

  MovieScreen(Color background, MovieControls controls, MovieScaling scaling);
  MovieScreen(const MovieScreen&) = delete;
  ~MovieScreen();

  void SetPicture(const Video::Picture& picture);
  void Show(float progress, bool paused);

 private:
  struct DrawingState {
    int drawFramebuffer = 0;
    int readFramebuffer = 0;
    int texture = 0;
    int scissor[4] = {};
    float clearColor[4] = {};
    unsigned char colorMask[4] = {};
    bool scissorTest = false;
  };

  Vector2 GetShownSize(const PixelRect& area) const;
  void DrawPicture(const PixelRect& area) const;

  Color background_;
  MovieControls controls_;
  MovieScaling scaling_;
  DrawingState saved_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  int width_ = 0;
  int height_ = 0;
  float pixelAspect_ = 1;
};

}  // namespace velto
