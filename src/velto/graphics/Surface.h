#pragma once

#include <optional>
#include <vector>

#include "velto/core/Color.h"
#include "velto/core/Rect.h"
#include "velto/device/Window.h"
#include "velto/graphics/RenderTexture.h"

namespace velto {

// The whole pixels of `rect` that lie within a target of this size.
PixelRect ToPixels(Rect rect, int width, int height);

// A rectangle of a render texture or, where `color` is null, of the screen.
//
// The screen is a texture too, which Present copies to the window, so the picture is the same
// without one. Clearing all of it is put off until somebody draws or looks: a run that draws
// nothing needs no drawing context.
struct Surface {
  static Surface Whole(RenderTexture* color);
  // The screen at the size at which it was last drawn.
  static Surface WholePicture();

  // Directs drawing here. False when this machine cannot draw.
  bool Bind() const;
  // Clears depth and stencil if `depthToo`, and the colours if a `background` is given.
  void Clear(bool depthToo, std::optional<Color> background) const;
  // The bottom row first. The screen reads as opaque.
  std::vector<Color32> Read() const;
  // Stretches the colours over another surface of the same format.
  void CopyTo(const Surface& other) const;
  // Copies the depths over another surface of the same size; one without a depth buffer keeps none.
  void CopyDepthTo(const Surface& other) const;

  bool IsWhole() const;

  // Shows the screen in the window.
  static void Present();
  static void ResetScreen();

  RenderTexture* color = nullptr;
  RenderTexture* depth = nullptr;  // null is the colour's own
  PixelRect area;
};

}  // namespace velto
