#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "velto/core/Error.h"
#include "velto/graphics/GifPicture.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// Writes GIF files whose pictures are stored with literal codes only, so that the test reads as
// the pixels that it draws. The colours are 0 black, 1 red, 2 green and 3 blue.
class GifWriter {
 public:
  GifWriter(int width, int height) {
    Add("GIF89a");
    Add16(width);
    Add16(height);
    bytes_.insert(bytes_.end(), {0xF1, 0, 0});
    bytes_.insert(bytes_.end(), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
  }

  void Loop(int count) {
    bytes_.insert(bytes_.end(), {0x21, 0xFF, 11});
    Add("NETSCAPE2.0");
    bytes_.insert(bytes_.end(), {3, 1});
    Add16(count);
    bytes_.push_back(0);
  }

  void Control(int disposal, int transparent = -1) {
    bytes_.insert(bytes_.end(), {0x21, 0xF9, 4});
    bytes_.push_back(static_cast<std::uint8_t>(disposal << 2 | (transparent >= 0)));
    Add16(0);
    bytes_.insert(bytes_.end(), {static_cast<std::uint8_t>(std::max(transparent, 0)), 0});
  }

  // Rows from the top, in the order that the file keeps them.
  void Frame(int left, int top, int width, int height, bool interlaced,
             const std::vector<int>& pixels) {
    bytes_.push_back(0x2C);
    for (const int value : {left, top, width, height}) Add16(value);
    bytes_.push_back(interlaced ? 0x40 : 0);
    bytes_.push_back(2);  // the smallest code size
    std::vector<std::uint8_t> data;
    int bits = 0, used = 0;
    auto code = [&](int value) {
      bits |= value << used;
      used += 3;
      while (used >= 8) {
        data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        bits >>= 8;
        used -= 8;
      }
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (i % 2 == 0) code(4);  // a clear code keeps the codes three bits wide
      code(pixels[i]);
    }
    code(5);
    if (used > 0) data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    for (std::size_t i = 0; i < data.size(); i += 255) {
      const std::size_t size = std::min<std::size_t>(255, data.size() - i);
      bytes_.push_back(static_cast<std::uint8_t>(size));
      bytes_.insert(bytes_.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                    data.begin() + static_cast<std::ptrdiff_t>(i + size));
    }
    bytes_.push_back(0);
  }

  Bytes Finish() {
    bytes_.push_back(0x3B);
    return bytes_;
  }

 private:
  void Add(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
  void Add16(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }

  Bytes bytes_;
};

using GifTest = EngineTest;

// What each pixel of a frame shows, from the top row: '.' black, R, G, B, and ' ' for none.
std::string Pixels(const Texture2D& frame) {
  std::string letters;
  for (int y = frame.GetHeight() - 1; y >= 0; --y) {
    for (int x = 0; x < frame.GetWidth(); ++x) {
      const Color32 color(frame.GetPixel(x, y));
      letters += color.a == 0 ? ' ' : color.r ? 'R' : color.g ? 'G' : color.b ? 'B' : '.';
    }
    letters += '/';
  }
  return letters;
}

TEST_F(GifTest, FramesAreComposedByTheirDisposalAndInterlacedRowsFindTheirPlace) {
  GifWriter gif(4, 4);
  gif.Loop(3);
  gif.Frame(0, 0, 4, 4, true, {1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2, 0, 0, 0, 0});
  gif.Control(2, 0);  // the background takes its place afterwards
  gif.Frame(1, 1, 2, 2, false, {0, 1, 1, 1});
  gif.Control(3);  // the frame before comes back
  gif.Frame(0, 0, 1, 1, false, {3});
  gif.Frame(3, 3, 1, 1, false, {2});
  const GifFrames result = DecodeGif(gif.Finish(), FilterMode::Point, TextureWrapMode::Repeat);
  EXPECT_EQ(result.width, 4);
  EXPECT_EQ(result.height, 4);
  EXPECT_EQ(result.loopCount, 3);
  ASSERT_EQ(result.frames.size(), 4u);
  EXPECT_EQ(Pixels(*result.frames[0]), "RRRR/GGGG/BBBB/..../");
  EXPECT_EQ(Pixels(*result.frames[1]), "RRRR/GGRG/BRRB/..../");
  EXPECT_EQ(Pixels(*result.frames[2]), "BRRR/G  G/B  B/..../");
  EXPECT_EQ(Pixels(*result.frames[3]), "RRRR/G  G/B  B/...G/");
  EXPECT_EQ(result.frames[0]->GetFilterMode(), FilterMode::Point);
  EXPECT_EQ(result.frames[0]->GetWrapMode(), TextureWrapMode::Repeat);
}

TEST_F(GifTest, DamagedAndHugeFilesAreErrorsBeforeAnythingIsMade) {
  GifWriter whole(2, 2);
  whole.Frame(0, 0, 2, 2, false, {1, 2, 3, 0});
  const Bytes file = whole.Finish();
  GifWriter huge(65535, 65535);
  GifWriter hugeFrame(2, 2);
  hugeFrame.Frame(0, 0, 65535, 65535, false, {});
  GifWriter none(2, 2);
  // A few bytes a frame, each frame the whole screen once decoded: too many of them for memory.
  GifWriter crowded(2048, 2048);
  for (int frame = 0; frame < 9; ++frame) crowded.Frame(0, 0, 1, 1, false, {1});
  const std::string html = "<html>not found</html>";
  const std::vector<Bytes> bad = {
      {},
      Bytes(file.begin(), file.end() - 6),
      Bytes(html.begin(), html.end()),
      huge.Finish(),
      hugeFrame.Finish(),
      none.Finish(),
      crowded.Finish(),
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(DecodeGif(bad[i]), Error) << i;
  EXPECT_EQ(DecodeGif(file).loopCount, 1);
}

// A decoding task finishes a small file inside its start call, and takes a step for each
// megapixel screen of a large one; a damaged file ends it with the reason and no frames.
TEST_F(GifTest, ADecodingTaskSpreadsALargeFileOverFrames) {
  GifWriter small(2, 1);
  for (const int color : {1, 2, 3}) small.Frame(0, 0, 2, 1, false, {color, color});
  const Bytes file = small.Finish();
  auto& owner = SceneObject::Create("decoder").AddComponent<ScriptBehaviour>();
  const Ref<GifDecoding> decoding = Make<GifDecoding>();
  EXPECT_TRUE(
      owner.StartTask(DecodeGifInSteps(file, FilterMode::Point, TextureWrapMode::Repeat, decoding))
          ->IsDone());
  ASSERT_TRUE(decoding->result);
  ASSERT_EQ(decoding->result->frames.size(), 3u);
  EXPECT_EQ(Pixels(*decoding->result->frames[2]), "BB/");
  EXPECT_EQ(decoding->result->frames[2]->GetWrapMode(), TextureWrapMode::Repeat);

  // A large screen, and large frames on a small one.
  GifWriter largeScreen(1024, 1024), largeFrames(1, 1);
  for (int frame = 0; frame < 3; ++frame) {
    largeScreen.Frame(0, 0, 1, 1, false, {1});
    largeFrames.Frame(0, 0, 1024, 1024, false, std::vector<int>(1024 * 1024, 2));
  }
  for (GifWriter* large : {&largeScreen, &largeFrames}) {
    const Ref<GifDecoding> slow = Make<GifDecoding>();
    const Ref<RunningTask> task = owner.StartTask(
        DecodeGifInSteps(large->Finish(), FilterMode::Point, TextureWrapMode::Repeat, slow));
    int frames = 0;
    for (; !task->IsDone() && frames < 10; ++frames) Frames();
    EXPECT_EQ(frames, 3);
    ASSERT_TRUE(slow->result);
    EXPECT_EQ(slow->result->frames.size(), 3u);
  }

  const Ref<GifDecoding> damaged = Make<GifDecoding>();
  const Ref<RunningTask> cut = owner.StartTask(DecodeGifInSteps(
      Bytes(file.begin(), file.end() - 12), FilterMode::Point, TextureWrapMode::Repeat, damaged));
  for (int frames = 0; !cut->IsDone() && frames < 10; ++frames) Frames();
  EXPECT_FALSE(damaged->result);
  EXPECT_THAT(damaged->error, testing::HasSubstr("damaged"));
}

}  // namespace
