/*
 * Plays a movie's pictures by time, always keeping one decoded frame ahead in next_ to know when
 * the present picture ends. AdvanceTo passes over the frames whose time has come and converts the
 * last of them to RGBA. Seek only moves the reader, so the picture stays until the next AdvanceTo.
 */
#include "velto/media/Video.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "velto/core/Error.h"
#include "velto/media/MediaReader.h"

namespace velto {
namespace {

// A movie cannot be left, so its times may not keep the player waiting for longer than this.
constexpr double kLongestStill = 60;
// The converter writes whole vectors, past the end of the last row.
constexpr std::size_t kSpareBytes = 256;

}  // namespace

void Video::Deleter::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void Video::Deleter::operator()(SwsContext* converter) const { sws_freeContext(converter); }

Video::Video(ByteView file)
    : reader_(std::make_unique<MediaReader>(file, AVMEDIA_TYPE_VIDEO)), due_(av_frame_alloc()) {
  length_ = reader_->GetLength();
  ReadNext();
  Require(next_, "it has no pictures");
  Convert(*next_);
}

// Defined here because the header only declares MediaReader, and deleting it needs the whole type.
Video::~Video() = default;

void Video::ReadNext() {
  next_ = reader_->ReadFrame();
  if (!next_) {
    // With the last picture at 10 seconds, a stated length of 500 becomes 70, and an unknown one,
    // 0, becomes 10.
    length_ = std::clamp(length_, nextTime_, nextTime_ + kLongestStill);
    return;
  }
  const double time = reader_->TimeOf(*next_);
  Require(time <= nextTime_ + kLongestStill, "its times are out of range");
  nextTime_ = std::max(time, 0.0);
}

bool Video::AdvanceTo(double time) {
  if (!next_ || nextTime_ > time) return false;
  while (next_ && nextTime_ <= time) {
    // The reader reuses its frame on the next read, so due_ takes its own reference. With pictures
    // at 0, 0.04 and 0.08, time 0.05 leaves 0.04 here and 0.08 in next_.
    av_frame_unref(due_.get());
    CheckMedia(av_frame_ref(due_.get(), next_));
    ReadNext();
  }
  Convert(*due_);
  return true;
}

void Video::Seek(double time) {
  reader_->Seek(time);
  // ReadNext measures the allowed gap from this time, not from the picture before the jump.
  nextTime_ = time;
  ReadNext();
}

void Video::Convert(const AVFrame& frame) {
  // The call reuses the old context or frees it and makes another, so ownership is released to it
  // first.
  converter_.reset(sws_getCachedContext(
      converter_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  Require(converter_, "its pictures are of an unknown kind");
  const int* colors = sws_getCoefficients(frame.colorspace);
  constexpr int kOne = 1 << 16;
  if (frame.colorspace == AVCOL_SPC_BT709) {
    sws_setColorspaceDetails(converter_.get(), colors, frame.color_range == AVCOL_RANGE_JPEG,
                             colors, 1, 0, kOne, kOne);
  }

  const auto aspect = static_cast<float>(av_q2d(frame.sample_aspect_ratio));
  // An unstated aspect is 0 and falls back to 1, as does NaN, which fails both comparisons.
  picture_.pixelAspect = aspect > 0.1f && aspect < 10 ? aspect : 1;
  picture_.width = frame.width;
  picture_.height = frame.height;
  const int strides[4] = {4 * frame.width};
  // The vector is longer than the picture: 1920 by 1080 takes 8,294,400 bytes and the spare ones.
  // Readers must go by width and height, not by its size.
  picture_.pixels.resize(static_cast<std::size_t>(strides[0]) * frame.height + kSpareBytes);
  std::uint8_t* const planes[4] = {picture_.pixels.data()};
  CheckMedia(
      sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides));
}

}  // namespace velto
