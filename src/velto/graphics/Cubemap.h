#pragma once

#include <array>

#include "velto/graphics/Texture2D.h"

namespace velto {

// A texture of six square pictures of one size, sampled by direction: for surroundings that shine
// back from a surface. Each face is seen from inside, upright. A face that is missing or of another
// size is reported once, and the whole map samples black.
class Cubemap final : public Texture {
 public:
  static void Describe(Class<Cubemap>& c);

  enum Face { kRight, kLeft, kUp, kDown, kFront, kBack, kFaceCount };

  // Every face this one texture.
  static Ref<Cubemap> OfOne(Texture2D& face);

  Texture2D* GetFace(Face face) const { return faces_[face].Get(); }
  void SetFace(Face face, Texture2D* texture);
  // Sends the faces again, after a change to their pixels.
  void Apply() { sent_ = false; }

  bool IsCube() const override { return true; }

 private:
  template <Face kFace>
  static void DescribeFace(Class<Cubemap>& c, const char* name);

  void Upload(bool isNew) override;
  // The size of every face; 0 when they do not fit together.
  int MeasureFaces() const;

  std::array<Ref<Texture2D>, kFaceCount> faces_;
  bool sent_ = false;
  bool reported_ = false;
};

}  // namespace velto
