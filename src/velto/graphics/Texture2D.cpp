/*
 * Keeps a texture's pixels in bytes_ and sends them to OpenGL in Upload. The pixel getters and
 * setters go through Read and Write, which hide how each format is stored. An edit changes memory
 * alone; ApplyRows then marks rows as unsent, and Upload sends that range and empties it. Resize,
 * Take and SetMipmaps reset object_ instead, because an update of rows cannot change the size,
 * format or mipmaps of an existing OpenGL texture. Decoded pictures come in through Take, and
 * encoding goes out through ToPicture.
 */
#include "velto/graphics/Texture2D.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Picture.h"
#include "velto/graphics/Surface.h"

namespace velto {
namespace {

constexpr int kDefaultJpegQuality = 75;

// Gives an index from 0 to size - 1 for any coordinate; size must be at least 1.
int Wrap(int coordinate, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(coordinate, 0, size - 1);
  const int period = mode == TextureWrapMode::Mirror ? 2 * size : size;
  // The remainder of a negative number is negative in C++, so the period is added before the
  // second one. With size 4, Repeat takes -1 to 3.
  const int place = (coordinate % period + period) % period;
  // Only Mirror can land in the second half of its period, which runs backwards: with size 4,
  // coordinate 5 gives 2, and -1 becomes place 7 and gives 0.
  return place < size ? place : period - 1 - place;
}

// Brings a texture coordinate into a range whose texels are as far from it as the wrap mode goes,
// so that it fits an int once scaled to texels.
float ReduceCoordinate(float coordinate, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(coordinate, -1.0f, 2.0f);
  // Mirror repeats after two widths, so dropping single ones would lose the direction: 1.25 has to
  // stay 1.25, while Repeat makes it 0.25.
  const float period = mode == TextureWrapMode::Mirror ? 2.0f : 1.0f;
  return coordinate - period * std::floor(coordinate / period);
}

Picture ToPicture(const Texture2D& texture) {
  // Going through GetPixels gives four bytes for each pixel in every format, so Alpha8 is encoded
  // as white with its alpha.
  const std::vector<Color32> pixels = texture.GetPixels();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
  return {texture.GetWidth(), texture.GetHeight(), true,
          Bytes(bytes, bytes + pixels.size() * sizeof(Color32))};
}

}  // namespace

void Texture2D::Describe(Class<Texture2D>& c) {
  c.Base<Texture>()
      .Constructor("width, height, format, mipmaps",
                   [](int width, int height, std::optional<TextureFormat> format,
                      std::optional<bool> mipmaps) {
                     return Make<Texture2D>(width, height, format.value_or(TextureFormat::RGBA32),
                                            mipmaps.value_or(false));
                   })
      .StaticProperty("whiteTexture", &Texture2D::GetWhite)
      .StaticProperty("blackTexture", &Texture2D::GetBlack)
      .Property("format", &Texture2D::GetFormat)
      .Property("mipmaps", &Texture2D::HasMipmaps, &Texture2D::SetMipmaps)
      .Method("Resize(width, height)", &Texture2D::Resize)
      .Method("GetPixel(x, y)", &Texture2D::GetPixel)
      .Method("GetPixelBilinear(u, v)", &Texture2D::GetPixelBilinear)
      .Doc(
          "Blends the four texels nearest to (u, v), as a shader samples; outside by the wrap "
          "mode.")
      .Method("SetPixel(x, y, color)", &Texture2D::SetPixel)
      .Method("GetPixels",
              [](const Texture2D& texture) {
                // Scripts work with Color, while the C++ side takes and gives Color32, so both
                // directions convert the whole array.
                const std::vector<Color32> pixels = texture.GetPixels();
                return std::vector<Color>(pixels.begin(), pixels.end());
              })
      .Method("SetPixels(colors)",
              [](Texture2D& texture, const std::vector<Color>& colors) {
                texture.SetPixels(std::vector<Color32>(colors.begin(), colors.end()));
              })
      .Method("ReadPixels(source, toX, toY)", &Texture2D::ReadPixels)
      .Method("Apply", &Texture2D::Apply)
      .Method("LoadImage(bytes)",
              [](Texture2D& texture, const Bytes& file) { return texture.LoadImage(file); })
      .Method("EncodeToPNG", &Texture2D::EncodeToPng)
      .Method("EncodeToJPG(quality)", [](const Texture2D& texture, std::optional<int> quality) {
        return texture.EncodeToJpeg(quality.value_or(kDefaultJpegQuality));
      });
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : format_(format), mipmaps_(mipmaps) {
  // Resize needs format_ for the size of a pixel, so it runs in the body, after the initialisers.
  Resize(width, height);
}

Ref<Texture2D> Texture2D::Decode(ByteView file) {
  Picture picture = DecodePicture(file, kMaxSize);
  const Ref<Texture2D> texture = Make<Texture2D>();
  texture->Take(std::move(picture));
  return texture;
}

Texture2D& Texture2D::GetWhite() { return BuiltinAssets::GetSolid(SolidTexture::White); }

Texture2D& Texture2D::GetBlack() { return BuiltinAssets::GetSolid(SolidTexture::Black); }

Ref<Object> Texture2D::Clone() const {
  const Ref<Texture2D> copy = Cast<Texture2D>(Asset::Clone());
  // SetSize rather than Resize, which would fill a buffer with zeros just before bytes_ is
  // replaced.
  copy->SetSize(GetWidth(), GetHeight());
  copy->format_ = format_;
  copy->mipmaps_ = mipmaps_;
  copy->bytes_ = bytes_;
  return copy;
}

void Texture2D::SetMipmaps(bool mipmaps) {
  mipmaps_ = mipmaps;
  object_.Reset();
}

void Texture2D::Resize(int width, int height) {
  SetSize(width, height);
  // The pixel count comes from the new size, so SetSize has to come first.
  bytes_.assign(GetPixelCount() * GetPixelSize(), 0);
  object_.Reset();
}

bool Texture2D::LoadImage(ByteView file) {
  try {
    // The file is decoded in full before Take changes anything, so a failed decode leaves the old
    // pixels. Exceptions other than Error still reach the caller.
    Take(DecodePicture(file, kMaxSize));
    return true;
  } catch (const Error&) {
    return false;
  }
}

Bytes Texture2D::EncodeToPng() const { return EncodePng(ToPicture(*this)); }

Bytes Texture2D::EncodeToJpeg(int quality) const { return EncodeJpeg(ToPicture(*this), quality); }

Color Texture2D::GetPixel(int x, int y) const {
  // Wrap never gives a negative number, so the row fits size_t, and the index is then computed in
  // that wider type.
  const std::size_t row = Wrap(y, GetHeight(), GetWrapMode());
  return Read(row * GetWidth() + Wrap(x, GetWidth(), GetWrapMode()));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  Require(std::isfinite(u) && std::isfinite(v),
          "A texture is read between texels at finite coordinates, not ({0}, {1})", u, v);
  // Texel centres lie at halves, hence the 0.5. With width 4, u = 0.5 gives x = 1.5, an even blend
  // of texels 1 and 2. With u = 0, x is -0.5 and i is -1, which GetPixel wraps.
  const float x = ReduceCoordinate(u, GetWrapMode()) * static_cast<float>(GetWidth()) - 0.5f;
  const float y = ReduceCoordinate(v, GetWrapMode()) * static_cast<float>(GetHeight()) - 0.5f;
  const float left = std::floor(x), bottom = std::floor(y);
  const int i = FloorToInt(left), j = FloorToInt(bottom);
  const Color below = LerpUnclamped(GetPixel(i, j), GetPixel(i + 1, j), x - left);
  const Color above = LerpUnclamped(GetPixel(i, j + 1), GetPixel(i + 1, j + 1), x - left);
  return LerpUnclamped(below, above, y - bottom);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return;
  Write(static_cast<std::size_t>(y) * GetWidth() + x, Color32(color));
}

std::vector<Color32> Texture2D::GetPixels() const {
  std::vector<Color32> pixels(GetPixelCount());
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Read(i);
  return pixels;
}

void Texture2D::SetPixels(std::span<const Color32> pixels) {
  // Checked before the loop, so a wrong count changes no pixel, and Write gets no index past the
  // end.
  Require(pixels.size() == GetPixelCount(), "The texture has {0} pixels, not {1}", GetPixelCount(),
          pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) Write(i, pixels[i]);
}

void Texture2D::ReadPixels(Rect source, int toX, int toY) {
  const Surface whole = Surface::Whole(RenderTexture::GetActive());
  const PixelRect area = ToPixels(source, whole.area.width, whole.area.height);
  // A smaller area than the rounded request means that part of it was cut off, and the copy would
  // no longer match what was asked for.
  Require(area.width == RoundToInt(source.width) && area.height == RoundToInt(source.height),
          "The rectangle reaches outside the {0} x {1} pixels that are read from", whole.area.width,
          whole.area.height);
  // Subtracting from the size avoids an overflow of toX + area.width. An area 3 wide fits a
  // texture 8 wide up to toX = 5; one wider than the texture fits nowhere.
  Require(
      toX >= 0 && toY >= 0 && toX <= GetWidth() - area.width && toY <= GetHeight() - area.height,
      "The rectangle does not fit into the texture at ({0}, {1})", toX, toY);
  const std::vector<Color32> pixels = Surface{whole.color, nullptr, area}.Read();
  const Color32* pixel = pixels.data();
  for (int y = toY; y < toY + area.height; ++y) {
    for (int x = toX; x < toX + area.width; ++x) {
      Write(static_cast<std::size_t>(y) * GetWidth() + x, *pixel++);
    }
  }
}

// Unsent rows are one half-open range, so separate calls are joined with the rows between them:
// with 2 to 5 waiting, ApplyRows(7, 2) makes it 2 to 9.
void Texture2D::ApplyRows(int first, int count) {
  first = std::clamp(first, 0, GetHeight());
  // Limiting count to the rows left above first keeps the sum from overflowing.
  const int end = first + std::clamp(count, 0, GetHeight() - first);
  const bool hasUnsentRows = firstUnsentRow_ < endOfUnsentRows_;
  firstUnsentRow_ = hasUnsentRows ? std::min(first, firstUnsentRow_) : first;
  endOfUnsentRows_ = hasUnsentRows ? std::max(end, endOfUnsentRows_) : end;
}

void Texture2D::Take(Picture picture) {
  SetSize(picture.width, picture.height);
  format_ = picture.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  bytes_ = std::move(picture.pixels);
  object_.Reset();
}

// Works on the texture bound to GL_TEXTURE_2D and binds none itself. A new one gets all of bytes_,
// whatever range is marked.
void Texture2D::Upload(bool isNew) {
  if (!isNew && firstUnsentRow_ >= endOfUnsentRows_) return;
  const bool alphaOnly = format_ == TextureFormat::Alpha8;
  const GLenum channels = alphaOnly ? GL_RED : GL_RGBA;
  // Rows have no padding. At OpenGL's default alignment of 4, an Alpha8 row of 3 pixels would be
  // read as 4 bytes, shifting each later row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (isNew) {
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, GetWidth(), GetHeight(), 0,
                 channels, GL_UNSIGNED_BYTE, bytes_.data());
    SendSwizzle();
  } else {
    // Counted in pixels: row 2 of a texture 16 wide starts at pixel 32, which is byte 128 with
    // four bytes each.
    const std::size_t offset = static_cast<std::size_t>(firstUnsentRow_) * GetWidth();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstUnsentRow_, GetWidth(),
                    endOfUnsentRows_ - firstUnsentRow_, channels, GL_UNSIGNED_BYTE,
                    bytes_.data() + offset * GetPixelSize());
  }
  // Comes after the pixels are sent, since the smaller levels are computed from level 0.
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  firstUnsentRow_ = endOfUnsentRows_ = 0;
}

// Makes shaders see what Read gives. RGB24 is stored with a fourth byte, which is zero after
// Resize and would sample as transparent; Alpha8 is stored in the red channel.
void Texture2D::SendSwizzle() const {
  if (format_ == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  if (format_ != TextureFormat::Alpha8) return;
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

Color32 Texture2D::Read(std::size_t index) const {
  if (format_ == TextureFormat::Alpha8) return {UINT8_MAX, UINT8_MAX, UINT8_MAX, bytes_[index]};
  const std::uint8_t* pixel = &bytes_[index * sizeof(Color32)];
  if (format_ == TextureFormat::RGB24) return {pixel[0], pixel[1], pixel[2]};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Does not check the index; callers keep it below GetPixelCount. For RGB24 the given alpha is
// stored too, but neither Read nor sampling uses it.
void Texture2D::Write(std::size_t index, Color32 color) {
  if (format_ == TextureFormat::Alpha8) {
    bytes_[index] = color.a;
  } else {
    std::memcpy(&bytes_[index * sizeof color], &color, sizeof color);
  }
}

}  // namespace velto
