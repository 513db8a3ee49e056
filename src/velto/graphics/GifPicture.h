#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "velto/core/Bytes.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/Task.h"

namespace velto {

// The frames of a GIF file, each the whole logical screen with that frame composed over what the
// ones before left by their disposal.
struct GifFrames {
  std::vector<Ref<Texture2D>> frames;
  int loopCount = 1;  // 0 plays for ever
  int width = 0;
  int height = 0;
};

// Each frame kept costs a whole screen, so a caller that shows fewer says how many it wants: the
// file is read no further than that.
constexpr std::size_t kEveryGifFrame = SIZE_MAX;

// Raises an Error for a damaged or truncated file, for a screen or frame beyond the texture limit,
// and for frames that together hold more than 32 million pixels, before making anything of that
// size.
GifFrames DecodeGif(ByteView file, FilterMode filter = FilterMode::Bilinear,
                    TextureWrapMode wrap = TextureWrapMode::Clamp,
                    std::size_t maxFrames = kEveryGifFrame);

// What a decoding task hands back: the frames, or none and why.
struct GifDecoding : Shared {
  std::optional<GifFrames> result;
  std::string error;
};

// Decodes as a task, a screen of about a million pixels at a time, so that a small file is done
// when the start call returns and a long animation holds up no frame.
Task DecodeGifInSteps(Bytes file, FilterMode filter, TextureWrapMode wrap, Ref<GifDecoding> into,
                      std::size_t maxFrames = kEveryGifFrame);

}  // namespace velto
