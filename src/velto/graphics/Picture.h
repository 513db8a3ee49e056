// PNG and JPEG files, to and from pixels. Any thread may use these.
#pragma once

#include "velto/core/Bytes.h"

namespace velto {

// Red, green, blue and alpha bytes, the bottom row first.
struct Picture {
  int width = 0;
  int height = 0;
  bool hasAlpha = true;
  Bytes pixels;
};

// Raises an Error for anything but a sound PNG or JPEG file with no side above `maxSize`.
Picture DecodePicture(ByteView file, int maxSize);

Bytes EncodePng(const Picture& picture);
// `quality` is from 1 to 100.
Bytes EncodeJpeg(const Picture& picture, int quality);

}  // namespace velto
