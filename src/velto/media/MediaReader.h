#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>

#include "velto/core/Bytes.h"

namespace velto {

// Owns something that FFmpeg frees through a pointer to its pointer.
template <class T, void (*Free)(T**)>
struct MediaDeleter {
  void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using MediaPointer = std::unique_ptr<T, MediaDeleter<T, Free>>;

// Raises an Error with FFmpeg's words when the result is negative.
int CheckMedia(int result);

// Decodes one track of a sound or movie file, which must stay in memory meanwhile. It opens no
// other file, whatever this one says. Damage is an Error.
class MediaReader {
 public:
  MediaReader(ByteView file, AVMediaType kind);
  MediaReader(const MediaReader&) = delete;

  bool HasTrack() const { return track_ != nullptr; }
  // In seconds; 0 when the file does not tell.
  double GetLength() const;

  // Good until the next call; null at the end.
  const AVFrame* ReadFrame();
  // Seconds from the track's start.
  double TimeOf(const AVFrame& frame) const;
  // To the last frame at or before this time from which decoding can start.
  void Seek(double seconds);

 private:
  static void FreeInput(AVIOContext** input);
  static int ReadInput(void* self, std::uint8_t* buffer, int size);
  static std::int64_t SeekInput(void* self, std::int64_t offset, int origin);

  void OpenFile();
  void OpenDecoder(const AVCodec& codec);
  void FeedDecoder();
  void NoteDamage(int result);
  std::int64_t GetStart() const;

  ByteView file_;
  std::size_t offset_ = 0;
  MediaPointer<AVIOContext, &FreeInput> input_;
  MediaPointer<AVFormatContext, &avformat_close_input> format_;
  MediaPointer<AVCodecContext, &avcodec_free_context> decoder_;
  MediaPointer<AVPacket, &av_packet_free> packet_{av_packet_alloc()};
  MediaPointer<AVFrame, &av_frame_free> frame_{av_frame_alloc()};
  AVStream* track_ = nullptr;
  int damagedPackets_ = 0;
};

}  // namespace velto
