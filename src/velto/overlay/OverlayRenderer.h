#pragma once

#include <cstdint>

struct ImDrawData;

namespace velto {

// Draws the toolkit's lists with the engine's GL, over whatever the screen holds, and keeps the
// font atlas texture.
class OverlayRenderer {
 public:
  OverlayRenderer();
  OverlayRenderer(const OverlayRenderer&) = delete;
  ~OverlayRenderer();

  void Render(const ImDrawData& data);

 private:
  void CreateFontTexture();

  std::uint32_t program_ = 0;
  std::uint32_t vertexArray_ = 0;
  std::uint32_t vertices_ = 0;
  std::uint32_t indices_ = 0;
  std::uint32_t fontTexture_ = 0;
  int projection_ = -1;
  int texture_ = -1;
};

}  // namespace velto
