/*
 * Holds six face textures and sends them to OpenGL when they have changed or the texture is new.
 * SetFace and Apply only mark the map as unsent; the work waits for Upload, which measures the
 * faces and falls back to a single texel per face when they do not match.
 */
#include "velto/graphics/Cubemap.h"

#include <GLES3/gl3.h>

#include "velto/core/Log.h"

namespace velto {

template <Cubemap::Face kFace>
void Cubemap::DescribeFace(Class<Cubemap>& c, const char* name) {
  c.Property(
      name, [](const Cubemap& map) { return map.GetFace(kFace); },
      [](Cubemap& map, Texture2D* texture) { map.SetFace(kFace, texture); }, Stored | Script);
}

void Cubemap::Describe(Class<Cubemap>& c) {
  c.Base<Texture>().Constructor<>().Doc("Six square pictures of one size, sampled by direction.");
  DescribeFace<kRight>(c, "right");
  DescribeFace<kLeft>(c, "left");
  DescribeFace<kUp>(c, "up");
  DescribeFace<kDown>(c, "down");
  DescribeFace<kFront>(c, "front");
  DescribeFace<kBack>(c, "back");
  c.Method("Apply", &Cubemap::Apply).Doc("Sends the faces again, after a change to their pixels.");
}

Ref<Cubemap> Cubemap::OfOne(Texture2D& face) {
  const Ref<Cubemap> map = Make<Cubemap>();
  for (int i = 0; i < kFaceCount; ++i) map->SetFace(static_cast<Face>(i), &face);
  return map;
}

void Cubemap::SetFace(Face face, Texture2D* texture) {
  faces_[face] = texture;
  // A changed set of faces may be reported anew if it does not fit; Apply alone does not allow
  // that.
  sent_ = reported_ = false;
}

int Cubemap::MeasureFaces() const {
  const int size = faces_[0] ? faces_[0]->GetWidth() : 0;
  for (const Ref<Texture2D>& face : faces_) {
    // Face 0 is compared with its own width too, which proves it square.
    if (!face || face->GetWidth() != size || face->GetHeight() != size) return 0;
  }
  return size;
}

void Cubemap::Upload(bool isNew) {
  if (sent_ && !isNew) return;
  // Set even when the faces do not fit, so a bad set is not tried again on each call.
  sent_ = true;
  const int size = MeasureFaces();
  if (size == 0 && !std::exchange(reported_, true)) {
    Log::Error("The cubemap \"{0}\" needs six square faces of one size", GetName());
  }
  const int side = size == 0 ? 1 : size;
  SetSize(side, side);
  std::vector<Color32> rows(static_cast<std::size_t>(side) * side);
  for (int face = 0; face < kFaceCount; ++face) {
    if (size != 0) {
      // The faces' rows are kept from the bottom; a face is sent from its top.
      const std::vector<Color32> pixels = faces_[face]->GetPixels();
      // With a side of 4, row 0 lands in the last 4 of the 16 pixels and row 3 in the first 4.
      for (int row = 0; row < side; ++row) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * side, side,
                    rows.end() - static_cast<std::ptrdiff_t>(row + 1) * side);
      }
    }
    // Writes to the cube map bound at the time. OpenGL numbers the targets +X, -X, +Y, -Y, +Z, -Z,
    // so the order of Face must stay.
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, side, side, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
  }
}

}  // namespace velto
