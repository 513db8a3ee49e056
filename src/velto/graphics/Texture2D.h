#pragma once

#include <span>
#include <vector>

#include "velto/core/Bytes.h"
#include "velto/core/Color.h"
#include "velto/core/Rect.h"
#include "velto/graphics/Texture.h"

namespace velto {

struct Picture;

// Alpha8 has one byte for each pixel and samples as white with that alpha. The others are all kept
// as red, green, blue and alpha bytes; RGB24 is always opaque.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
VELTO_ENUM(TextureFormat, Alpha8, RGB24, RGBA32, ARGB32);

// A texture whose pixels are in memory, the bottom row first. Changes are drawn after Apply.
class Texture2D final : public Texture {
 public:
  static void Describe(Class<Texture2D>& c);

  // Every pixel starts as zero bytes.
  explicit Texture2D(int width = 1, int height = 1, TextureFormat format = TextureFormat::RGBA32,
                     bool mipmaps = false);

  // Reads a PNG or JPEG file's bytes; raises an Error that says why it cannot.
  static Ref<Texture2D> Decode(ByteView file);

  static Texture2D& GetWhite();
  static Texture2D& GetBlack();

  Ref<Object> Clone() const override;

  TextureFormat GetFormat() const { return format_; }
  bool HasMipmaps() const override { return mipmaps_; }
  void SetMipmaps(bool mipmaps);

  // Clears the pixels.
  void Resize(int width, int height);
  // Takes the size and pixels of a PNG or JPEG file. False, and unchanged, when it is neither.
  bool LoadImage(ByteView file);
  Bytes EncodeToPng() const;
  Bytes EncodeToJpeg(int quality) const;

  // A place outside the texture is read by the wrap mode, and not written.
  Color GetPixel(int x, int y) const;
  // Blends the four texels nearest to (u, v); texel i's centre is at (i + 0.5) / size.
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color color);
  std::vector<Color32> GetPixels() const;
  void SetPixels(std::span<const Color32> pixels);

  // The rows as they are kept, without padding.
  std::span<std::uint8_t> EditBytes() { return bytes_; }
  ByteView GetBytes() const { return bytes_; }

  // Copies pixels of the active render texture or else of the screen, as drawn so far.
  void ReadPixels(Rect source, int toX, int toY);

  void Apply() { ApplyRows(0, GetHeight()); }
  // Cheaper, when only these rows have changed.
  void ApplyRows(int first, int count);

 private:
  void Take(Picture picture);
  void Upload(bool isNew) override;
  void SendSwizzle() const;

  std::size_t GetPixelCount() const { return static_cast<std::size_t>(GetWidth()) * GetHeight(); }
  int GetPixelSize() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  Color32 Read(std::size_t index) const;
  void Write(std::size_t index, Color32 color);

  Bytes bytes_;
  TextureFormat format_;
  bool mipmaps_;
  int firstUnsentRow_ = 0;
  int endOfUnsentRows_ = 0;
};

}  // namespace velto
