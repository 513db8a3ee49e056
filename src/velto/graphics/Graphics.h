#pragma once

#include <cstdint>

#include "velto/graphics/Material.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/graphics/Texture2D.h"

namespace velto {

// Drawing that happens at once, outside any camera. A null destination is the screen.
class Graphics {
 public:
  static void Describe(Class<Graphics>& c);

  static constexpr int kAllPasses = -1;

  // Covers the destination with one quad, through the material with `source` as its "_MainTex", or
  // as a plain copy. The destination becomes the active render texture.
  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr,
                   int pass = kAllPasses);

  // Clears the active render texture.
  static void Clear(bool depth, bool color, Color background);

  // What has been drawn to the screen so far: at the end of a frame, that frame. Opaque.
  static Ref<Texture2D> CaptureScreen();

  // Swaps the front and back of all triangles, for a camera whose view is mirrored.
  static bool IsCullingInverted();
  static void SetCullingInverted(bool inverted);

  // Writes what CaptureScreen gives as a PNG file; raises an Error when it cannot.
  static void SaveScreenshot(const std::string& file);

  // Since the process began.
  static std::int64_t GetDrawCallCount();
};

}  // namespace velto
