#pragma once

#include <cstdint>
#include <vector>

#include "velto/core/Ref.h"

struct ImDrawData;

namespace velto {

class Texture;

// Draws the toolkit's lists with the engine's GL, over whatever the screen holds, and keeps the
// font atlas texture. Other pictures are engine textures, found by their id.
class OverlayRenderer {
 public:
  OverlayRenderer();
  OverlayRenderer(const OverlayRenderer&) = delete;
  ~OverlayRenderer();

  void Render(const ImDrawData& data, const std::vector<Ref<Texture>>& pictures);

 private:
  void CreateFontTexture();
  // False for a picture that is gone, or has nothing to show.
  bool BindPicture(void* id, const std::vector<Ref<Texture>>& pictures) const;

  std::uint32_t program_ = 0;
  std::uint32_t vertexArray_ = 0;
  std::uint32_t vertices_ = 0;
  std::uint32_t indices_ = 0;
  std::uint32_t fontTexture_ = 0;
  int projection_ = -1;
  int texture_ = -1;
};

}  // namespace velto
