/*
 * Loads a sprite template asynchronously, takes the picture from its sprite renderer, and stamps a
 * scaled copy of it into the opaque enough part of an alpha template. StartClip drives the work
 * and hands the result of Clip to the raw image on the same object. Clip scales first, then
 * centres the template over the scaled picture, shifted by the offsets, and builds a new texture
 * of the template's size. The source picture and the template are only read, so both can serve
 * further clips.
 */
#include "character/display/PhotoClip.h"

#include <cmath>
#include <cstdint>

#include "resources/XRes.h"
#include "scripting/core/GLog.h"
#include "velto/graphics/Sprite.h"
#include "velto/graphics/SpriteRenderer.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RawImage.h"

using namespace velto;

namespace {

constexpr const char* kSpriteFolder = "UISprites/UI/";
constexpr float kKeptAlpha = 0.55f;

Ref<Texture2D> CopyPixels(const Texture2D& source) {
  const auto copy = Make<Texture2D>(source.GetWidth(), source.GetHeight(), source.GetFormat());
  copy->SetPixels(source.GetPixels());
  return copy;
}

// Sampled between texels at each new pixel's corner. The copies are new pictures with the default
// wrap mode, whatever the sprite's own, and reads past their edges go by it.
Ref<Texture2D> Scale(const Texture2D& source, int width, int height) {
  const auto scaled = Make<Texture2D>(width, height, source.GetFormat());
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * width + x] =
          Color32(source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width),
                                          static_cast<float>(y) / static_cast<float>(height)));
    }
  }
  scaled->SetPixels(pixels);
  scaled->Apply();
  return scaled;
}

// The scaled copy repeats past its edges, so a place brought round to within it reads the same
// pixel, and no offset that a script gives overflows on the way there.
int RoundWithin(std::int64_t place, int side) {
  return static_cast<int>((place % side + side) % side);
}

}  // namespace

void PhotoClip::Describe(Class<PhotoClip>& c) {
  c.Base<ScriptBehaviour>()
      .Field("alpha_template", &PhotoClip::alpha_template)
      .Field("offset_x", &PhotoClip::offset_x)
      .Field("offset_y", &PhotoClip::offset_y)
      .Field("scale", &PhotoClip::scale)
      .Method("StartClip(sprite_name)", &PhotoClip::StartClip);
}

void PhotoClip::StartClip(std::string spriteName) {
  // The load may finish after this component is gone, so the callback holds a handle and looks it
  // up again instead of capturing this.
  const Handle<PhotoClip> self = this;
  XRes::LoadAsync(kSpriteFolder + spriteName, ClassOf<Object>(), [self](XRes::Asset asset) {
    const auto* sprites = Cast<SceneObject>(asset.Get());
    PhotoClip* clip = self.Get();
    if (!clip || !sprites) return;
    const auto* renderer = sprites->GetComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
    if (!sprite || !sprite->GetTexture()) return;
    // Kept before clipping, so tex_ holds the newest picture even when Clip returns null and the
    // raw image keeps its earlier texture.
    clip->tex_ = sprite->GetTexture();
    const Ref<Texture2D> result = clip->Clip(*clip->tex_);
    if (!result) return;
    if (auto* image = clip->GetComponent<ui::RawImage>()) image->SetTexture(result.Get());
  });
}

Ref<Texture2D> PhotoClip::Clip(const Texture2D& picture) const {
  const auto* mask = Cast<Texture2D>(alpha_template.Get());
  // The sides are checked before they become integers: a huge or NaN scale has no integer.
  const double scaledWidth = static_cast<double>(picture.GetWidth()) * scale;
  const double scaledHeight = static_cast<double>(picture.GetHeight()) * scale;
  // The upper bound is one above the limit because the cast drops the fraction: a side of kMaxSize
  // + 0.9 still becomes kMaxSize. NaN fails both comparisons, and a zero or negative scale fails
  // the first.
  const auto fits = [](double side) { return side >= 1 && side < Texture::kMaxSize + 1; };
  if (!mask || !GetComponent<ui::RawImage>() || !fits(scaledWidth) || !fits(scaledHeight)) {
    GLog::LogError(
        "PhotoClip on {0} needs a raw image, a picture template and a scale that keeps "
        "from a pixel to {1} pixels a side",
        GetSceneObject().GetName(), Texture::kMaxSize);
    return nullptr;
  }
  const int width = static_cast<int>(scaledWidth);
  const int height = static_cast<int>(scaledHeight);
  const Ref<Texture2D> scaled = Scale(*CopyPixels(picture), width, height);
  const auto result = Make<Texture2D>(mask->GetWidth(), mask->GetHeight(), mask->GetFormat());
  // Starting from the template's own pixels means that those below kKeptAlpha keep their colour
  // and alpha in the result.
  std::vector<Color32> pixels = mask->GetPixels();
  // Centres the template, then shifts it. A 500 wide picture under a 300 wide template starts at
  // column 100; a 100 wide one under 160 gives -30, brought round to 70, and from x = 30 the reads
  // pass the edge and repeat from column 0.
  const int left = RoundWithin(std::int64_t{offset_x} + (width - mask->GetWidth()) / 2, width);
  const int bottom = RoundWithin(std::int64_t{offset_y} + (height - mask->GetHeight()) / 2, height);
  for (int y = 0; y < mask->GetHeight(); ++y) {
    for (int x = 0; x < mask->GetWidth(); ++x) {
      Color32& pixel = pixels[static_cast<std::size_t>(y) * mask->GetWidth() + x];
      if (Color(pixel).a >= kKeptAlpha) pixel = Color32(scaled->GetPixel(left + x, bottom + y));
    }
  }
  result->SetPixels(pixels);
  result->Apply();
  return result;
}
