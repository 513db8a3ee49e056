/*
 * Converts between PNG or JPEG files in memory and RGBA pixels by way of the stb libraries. These
 * put the top row first while a Picture starts at the bottom, so both directions pass through
 * Flipped. A failure is raised through Require.
 */
#include "velto/graphics/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "velto/core/Error.h"

namespace velto {
namespace {

constexpr int kChannels = 4;

// The decoder knows further formats, which are less well tried and so kept from it.
bool IsPngOrJpeg(ByteView file) {
  return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xff\xd8");
}

Bytes Flipped(const std::uint8_t* pixels, int width, int height) {
  // Widened before multiplying, so that the sizes below are not computed in int. Of 3 rows, row 0
  // goes to row 2.
  const std::size_t rowSize = static_cast<std::size_t>(width) * kChannels;
  Bytes flipped(rowSize * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels + rowSize * y, rowSize, flipped.data() + rowSize * (height - 1 - y));
  }
  return flipped;
}

// The encoder may call this many times for one file, so it appends.
void AppendTo(void* file, void* data, int size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  static_cast<Bytes*>(file)->insert(static_cast<Bytes*>(file)->end(), bytes, bytes + size);
}

}  // namespace

Picture DecodePicture(ByteView file, int maxSize) {
  // The decoder takes the length as an int, hence the upper limit.
  Require(IsPngOrJpeg(file) && file.size() <= INT_MAX, "It is not a PNG or JPEG picture");
  const int size = static_cast<int>(file.size());
  int width = 0, height = 0, channels = 0;
  // The header alone gives the size, so a picture above the limit is refused before its pixels are
  // decoded.
  Require(stbi_info_from_memory(file.data(), size, &width, &height, &channels),
          "The picture's header is damaged");
  Require(width <= maxSize && height <= maxSize, "The picture is {0} x {1}; the limit is {2}",
          width, height, maxSize);
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(file.data(), size, &width, &height, &channels, kChannels),
      &stbi_image_free);
  Require(pixels, "The picture is damaged");

  Picture picture{width, height, false, Flipped(pixels.get(), width, height)};
  // The count is that of the file, not the four requested: 2 is grey with alpha and 4 is RGBA,
  // while 1 and 3 have none.
  picture.hasAlpha = channels % 2 == 0;
  // A PNG file may name one colour as transparent, without having an alpha channel.
  for (std::size_t i = kChannels - 1; !picture.hasAlpha && i < picture.pixels.size();
       i += kChannels) {
    picture.hasAlpha = picture.pixels[i] != UINT8_MAX;
  }
  return picture;
}

Bytes EncodePng(const Picture& picture) {
  const Bytes rows = Flipped(picture.pixels.data(), picture.width, picture.height);
  Bytes file;
  // The final 0 is the stride, which stands for tightly packed rows.
  Require(stbi_write_png_to_func(&AppendTo, &file, picture.width, picture.height, kChannels,
                                 rows.data(), 0),
          "The picture could not be encoded");
  return file;
}

Bytes EncodeJpeg(const Picture& picture, int quality) {
  const Bytes rows = Flipped(picture.pixels.data(), picture.width, picture.height);
  Bytes file;
  // JPEG has no alpha, so the encoder ignores that channel. A quality of 0 becomes 1, and 150
  // becomes 100.
  Require(stbi_write_jpg_to_func(&AppendTo, &file, picture.width, picture.height, kChannels,
                                 rows.data(), std::clamp(quality, 1, 100)),
          "The picture could not be encoded");
  return file;
}

}  // namespace velto
