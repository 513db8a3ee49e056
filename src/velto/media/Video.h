#pragma once

#include <memory>

#include "velto/core/Bytes.h"

struct AVFrame;
struct SwsContext;

namespace velto {

class MediaReader;

// The pictures of a movie file, which must stay in memory meanwhile. Damage is an Error.
class Video {
 public:
  struct Picture {
    int width = 0;
    int height = 0;
    float pixelAspect = 1;
    Bytes pixels;  // RGBA, the top row first
  };

  // Starts at the first picture.
  explicit Video(ByteView file);
  Video(const Video&) = delete;
  ~Video();

  // Of the whole movie, in seconds, as far as it is known.
  double GetLength() const { return length_; }
  bool HasEnded(double time) const { return !next_ && time >= length_; }

  // Goes on to the picture of this time, and says whether that is a new one.
  bool AdvanceTo(double time);
  // Lets the next AdvanceTo jump, forwards or backwards.
  void Seek(double time);
  const Picture& GetPicture() const { return picture_; }

 private:
  struct Deleter {
    void operator()(AVFrame* frame) const;
    void operator()(SwsContext* converter) const;
  };

  void ReadNext();
  void Convert(const AVFrame& frame);

  std::unique_ptr<MediaReader> reader_;
  std::unique_ptr<AVFrame, Deleter> due_;
  std::unique_ptr<SwsContext, Deleter> converter_;
  const AVFrame* next_ = nullptr;
  double nextTime_ = 0;
  double length_ = 0;
  Picture picture_;
};

}  // namespace velto
