#include "velto/graphics/GifPicture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace velto {
namespace {

// Interlaced rows come in four passes: the first row of each pass, and the step between rows.
constexpr int kPassStart[] = {0, 4, 2, 1};
constexpr int kPassStep[] = {8, 8, 4, 2};
constexpr int kLoopBlockSize = 11;
// A decoding task handles about this many pixels in a step, so that small files finish at once and
// a long animation, or one of large frames on a small screen, holds up no frame.
constexpr std::size_t kPixelsPerStep = std::size_t{1} << 20;
// All frames together hold at most this many pixels (128 MB): each frame is a whole screen, so a
// small file of many tiny frames could otherwise ask for any amount of memory.
constexpr std::size_t kMostPixels = std::size_t{1} << 25;

struct Reader {
  ByteView bytes;
  std::size_t position = 0;
};

int Read(GifFileType* gif, GifByteType* to, int count) {
  auto& reader = *static_cast<Reader*>(gif->UserData);
  const std::size_t taken =
      std::min(static_cast<std::size_t>(std::max(count, 0)), reader.bytes.size() - reader.position);
  if (taken > 0) std::memcpy(to, reader.bytes.data() + reader.position, taken);
  reader.position += taken;
  return static_cast<int>(taken);
}

struct Closer {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, Closer>;

void RequireSize(int width, int height, const char* what) {
  Require(width >= 1 && height >= 1 && width <= Texture::kMaxSize && height <= Texture::kMaxSize,
          "The GIF's {0} of {1} x {2} is beyond the texture limit of {3}", what, width, height,
          Texture::kMaxSize);
}

// Composes frames onto the logical screen, whose rows are kept top first as the file has them.
class Composer {
 public:
  Composer(GifFileType& gif, FilterMode filter, TextureWrapMode wrap)
      : gif_(gif),
        filter_(filter),
        wrap_(wrap),
        screen_(static_cast<std::size_t>(gif.SWidth) * gif.SHeight) {}

  void TakeControl(const GifByteType* extension) {
    DGifExtensionToGCB(extension[0], extension + 1, &control_);
  }

  Ref<Texture2D> AddFrame() {
    const GifImageDesc& frame = gif_.Image;
    RequireSize(frame.Width, frame.Height, "frame");
    const ColorMapObject* colors = frame.ColorMap ? frame.ColorMap : gif_.SColorMap;
    Require(colors, "The GIF has a frame without colours");
    const std::vector<GifPixelType> indices = ReadIndices(frame);
    if (control_.DisposalMode == DISPOSE_PREVIOUS) previous_ = screen_;
    Draw(frame, *colors, indices);
    Ref<Texture2D> texture = MakeTexture();
    if (control_.DisposalMode == DISPOSE_BACKGROUND) Clear(frame);
    if (control_.DisposalMode == DISPOSE_PREVIOUS) std::swap(screen_, previous_);
    control_ = {};
    control_.TransparentColor = NO_TRANSPARENT_COLOR;
    return texture;
  }

 private:
  std::vector<GifPixelType> ReadIndices(const GifImageDesc& frame) {
    std::vector<GifPixelType> indices(static_cast<std::size_t>(frame.Width) * frame.Height);
    auto readRow = [&](int row) {
      Require(DGifGetLine(&gif_, &indices[static_cast<std::size_t>(row) * frame.Width],
                          frame.Width) == GIF_OK,
              "The GIF is damaged or cut short");
    };
    if (!frame.Interlace) {
      for (int row = 0; row < frame.Height; ++row) readRow(row);
      return indices;
    }
    for (int pass = 0; pass < 4; ++pass)
      for (int row = kPassStart[pass]; row < frame.Height; row += kPassStep[pass]) readRow(row);
    return indices;
  }

  // Parts outside the screen, and indices outside the colour table, are left out.
  void Draw(const GifImageDesc& frame, const ColorMapObject& colors,
            const std::vector<GifPixelType>& indices) {
    for (int y = 0; y < frame.Height; ++y) {
      const int screenY = frame.Top + y;
      if (screenY < 0 || screenY >= gif_.SHeight) continue;
      for (int x = 0; x < frame.Width; ++x) {
        const int screenX = frame.Left + x;
        const int index = indices[static_cast<std::size_t>(y) * frame.Width + x];
        if (screenX < 0 || screenX >= gif_.SWidth || index == control_.TransparentColor ||
            index >= colors.ColorCount)
          continue;
        const GifColorType& color = colors.Colors[index];
        screen_[static_cast<std::size_t>(screenY) * gif_.SWidth + screenX] =
            Color32(color.Red, color.Green, color.Blue, 255);
      }
    }
  }

  void Clear(const GifImageDesc& frame) {
    for (int y = std::max(frame.Top, 0); y < std::min(frame.Top + frame.Height, gif_.SHeight); ++y)
      for (int x = std::max(frame.Left, 0); x < std::min(frame.Left + frame.Width, gif_.SWidth);
           ++x)
        screen_[static_cast<std::size_t>(y) * gif_.SWidth + x] = Color32(0, 0, 0, 0);
  }

  // Textures keep the bottom row first, its pixels as red, green, blue and alpha bytes.
  Ref<Texture2D> MakeTexture() const {
    static_assert(sizeof(Color32) == 4);
    Ref<Texture2D> texture = Make<Texture2D>(gif_.SWidth, gif_.SHeight);
    texture->SetFilterMode(filter_);
    texture->SetWrapMode(wrap_);
    const std::size_t rowBytes = static_cast<std::size_t>(gif_.SWidth) * sizeof(Color32);
    std::uint8_t* to = texture->EditBytes().data();
    for (int y = gif_.SHeight - 1; y >= 0; --y, to += rowBytes)
      std::memcpy(to, &screen_[static_cast<std::size_t>(y) * gif_.SWidth], rowBytes);
    texture->Apply();
    return texture;
  }

  GifFileType& gif_;
  FilterMode filter_;
  TextureWrapMode wrap_;
  std::vector<Color32> screen_;
  std::vector<Color32> previous_;  // what a frame that restores it drew over
  GraphicsControlBlock control_{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
};

// The block after "NETSCAPE2.0" holds 1 and the loop count.
void ReadLoopCount(GifFileType& gif, GifByteType*& extension, int& loopCount) {
  const bool isLoop = extension[0] == kLoopBlockSize &&
                      std::memcmp(extension + 1, "NETSCAPE2.0", kLoopBlockSize) == 0;
  Require(DGifGetExtensionNext(&gif, &extension) == GIF_OK, "The GIF is damaged or cut short");
  if (isLoop && extension && extension[0] >= 3 && extension[1] == 1)
    loopCount = extension[2] | (extension[3] << 8);
}

// Reads the file record by record, a frame at a time.
class Decoder {
 public:
  Decoder(ByteView file, FilterMode filter, TextureWrapMode wrap, std::size_t maxFrames)
      : reader_{file}, maxFrames_(maxFrames) {
    int error = 0;
    gif_.reset(DGifOpen(&reader_, &Read, &error));
    Require(gif_ != nullptr, "This is no GIF file: {0}", GifErrorString(error));
    RequireSize(gif_->SWidth, gif_->SHeight, "screen");
    result_ = {{}, 1, gif_->SWidth, gif_->SHeight};
    composer_.emplace(*gif_, filter, wrap);
  }

  // Whether a frame was added; false at the file's end, or once it has as many as it wants.
  bool DecodeFrame() {
    if (result_.frames.size() >= maxFrames_) return false;
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != TERMINATE_RECORD_TYPE;) {
      Require(DGifGetRecordType(gif_.get(), &type) == GIF_OK, "The GIF is damaged or cut short");
      if (type == IMAGE_DESC_RECORD_TYPE) {
        Require(DGifGetImageDesc(gif_.get()) == GIF_OK, "The GIF is damaged or cut short");
        const std::size_t screen = static_cast<std::size_t>(result_.width) * result_.height;
        Require((result_.frames.size() + 1) * screen <= kMostPixels,
                "The GIF's frames of {0} x {1} hold more than {2} pixels from frame {3} on",
                result_.width, result_.height, kMostPixels, result_.frames.size() + 1);
        result_.frames.push_back(composer_->AddFrame());
        return true;
      }
      if (type == EXTENSION_RECORD_TYPE) ReadExtension();
    }
    return false;
  }

  // The pixels that the last frame cost: its own, read from the file, and the screen's, copied.
  std::size_t GetLastCost() const {
    const GifImageDesc& frame = gif_->Image;
    return static_cast<std::size_t>(frame.Width) * frame.Height +
           static_cast<std::size_t>(result_.width) * result_.height;
  }

  GifFrames Finish() {
    Require(!result_.frames.empty(), "The GIF has no frames");
    return std::move(result_);
  }

 private:
  void ReadExtension() {
    int code = 0;
    GifByteType* extension = nullptr;
    Require(DGifGetExtension(gif_.get(), &code, &extension) == GIF_OK,
            "The GIF is damaged or cut short");
    if (extension && code == GRAPHICS_EXT_FUNC_CODE) composer_->TakeControl(extension);
    if (extension && code == APPLICATION_EXT_FUNC_CODE)
      ReadLoopCount(*gif_, extension, result_.loopCount);
    while (extension)
      Require(DGifGetExtensionNext(gif_.get(), &extension) == GIF_OK,
              "The GIF is damaged or cut short");
  }

  Reader reader_;
  std::size_t maxFrames_;
  GifFile gif_;
  GifFrames result_;
  std::optional<Composer> composer_;
};

}  // namespace

GifFrames DecodeGif(ByteView file, FilterMode filter, TextureWrapMode wrap, std::size_t maxFrames) {
  Decoder decoder(file, filter, wrap, maxFrames);
  while (decoder.DecodeFrame()) {
  }
  return decoder.Finish();
}

Task DecodeGifInSteps(Bytes file, FilterMode filter, TextureWrapMode wrap, Ref<GifDecoding> into,
                      std::size_t maxFrames) {
  std::optional<Decoder> decoder;
  try {
    decoder.emplace(file, filter, wrap, maxFrames);
    for (std::size_t composed = 0; decoder->DecodeFrame();) {
      composed += decoder->GetLastCost();
      if (composed < kPixelsPerStep) continue;
      composed = 0;
      co_await NextFrame{};
    }
    into->result = decoder->Finish();
  } catch (const Error& error) {
    into->error = error.what();
  }
}

}  // namespace velto
