/*
 * Measures PhotoClip cutting a scaled picture to the shape of a template, against a bare loop over
 * the same sizes that works on plain vectors. Both take their picture from MakePicture, and both
 * make a new result in each pass, so allocation is part of the time on either side.
 */
#include "Bench.h"
#include "character/display/PhotoClip.h"
#include "velto/Engine.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RawImage.h"

using namespace velto;

namespace {

constexpr int kPicture = 256;
constexpr int kTemplate = 128;
// 256 * 0.7 gives 179.2, cut to a side of 179. It has to stay at least as large as the template's
// 128, or the plain loop's cut would reach outside the scaled picture.
constexpr float kScale = 0.7f;

// Red grows with x and green with y, so neighbouring pixels differ and a bilinear read has
// something to blend. Alpha is the same everywhere.
Ref<Texture2D> MakePicture(int size, float alpha) {
  const auto picture = Make<Texture2D>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      picture->SetPixel(x, y, Color(float(x) / float(size), float(y) / float(size), 0.5f, alpha));
  }
  return picture;
}

void Clip(benchmark::State& state) {
  Engine engine({});
  const Ref<Texture2D> picture = MakePicture(kPicture, 1);
  SceneObject& object = SceneObject::Create("photo");
  object.AddComponent<RectTransform>();
  object.AddComponent<ui::RawImage>();
  auto& clip = object.AddComponent<PhotoClip>();
  clip.alpha_template = MakePicture(kTemplate, 0.6f);
  clip.scale = kScale;
  for (auto _ : state) benchmark::DoNotOptimize(clip.Clip(*picture).Get());
}

// The same bilinear reads into a scaled picture, and the same reads and writes of the cut, done in
// a plain loop into plain lists.
void PlainLoop(benchmark::State& state) {
  Engine engine({});
  const Ref<Texture2D> picture = MakePicture(kPicture, 1);
  const int side = static_cast<int>(kPicture * kScale);
  for (auto _ : state) {
    std::vector<Color> scaled(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x)
        scaled[std::size_t(y) * side + x] =
            picture->GetPixelBilinear(float(x) / float(side), float(y) / float(side));
    }
    std::vector<Color32> cut(static_cast<std::size_t>(kTemplate) * kTemplate);
    // Centres the cut: (179 - 128) / 2 is 25, so it covers rows and columns 25 to 152 of the 179.
    const int offset = (side - kTemplate) / 2;
    for (int y = 0; y < kTemplate; ++y) {
      for (int x = 0; x < kTemplate; ++x)
        cut[std::size_t(y) * kTemplate + x] =
            Color32(scaled[std::size_t(offset + y) * side + offset + x]);
    }
    // Without a use of the result the compiler could drop both loops.
    benchmark::DoNotOptimize(cut.data());
  }
}

const bench::Comparison kClip("characters/clipping a 256 x 256 sprite through a 128 x 128 template",
                              Clip, PlainLoop, 3);

}  // namespace
