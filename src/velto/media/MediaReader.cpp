/*
 * Decodes one track of a file held in memory, by giving FFmpeg an input whose callbacks read and
 * seek within those bytes. The constructor opens the container, picks the best stream of the
 * wanted kind and opens its decoder. Without such a stream the track stays null and ReadFrame
 * gives null at once; Seek and TimeOf need a track. ReadFrame takes frames from the decoder and
 * feeds it a packet whenever it has none ready.
 */
#include "velto/media/MediaReader.h"

#include <algorithm>
#include <cstring>

#include "velto/core/Error.h"

namespace velto {
namespace {

constexpr int kInputBufferSize = 32 << 10;
constexpr std::int64_t kMaxPixels = 4096 * 4096;
// Tags and padding at the ends of a sound file read as damaged packets.
constexpr int kMaxDamagedPackets = 2;
// Playlists and the like, which name other files, are not among these.
constexpr char kFormats[] = "wav,ogg,mp3,mov,matroska,avi";

}  // namespace

int CheckMedia(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, text, sizeof text);
  Fail("it cannot be decoded ({0})", text);
}

MediaReader::MediaReader(ByteView file, AVMediaType kind) : file_(file) {
  av_log_set_level(AV_LOG_QUIET);
  OpenFile();
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format_.get(), kind, -1, -1, &codec, 0);
  // A missing stream is no error, but a stream without a decoder gives another negative result,
  // which CheckMedia raises.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  track_ = format_->streams[CheckMedia(index)];
  OpenDecoder(*codec);
}

void MediaReader::OpenFile() {
  auto* buffer = static_cast<unsigned char*>(av_malloc(kInputBufferSize));
  input_.reset(
      avio_alloc_context(buffer, kInputBufferSize, 0, this, &ReadInput, nullptr, &SeekInput));
  AVFormatContext* format = avformat_alloc_context();
  // The format uses the input until it is closed, so input_ is declared before format_ and is
  // destroyed after it.
  format->pb = input_.get();
  format->format_whitelist = av_strdup(kFormats);
  format->protocol_whitelist = av_strdup("none");
  CheckMedia(avformat_open_input(&format, "", nullptr, nullptr));  // which frees it on failure
  format_.reset(format);
  CheckMedia(avformat_find_stream_info(format, nullptr));
}

void MediaReader::OpenDecoder(const AVCodec& codec) {
  decoder_.reset(avcodec_alloc_context3(&codec));
  CheckMedia(avcodec_parameters_to_context(decoder_.get(), track_->codecpar));
  decoder_->pkt_timebase = track_->time_base;
  decoder_->max_pixels = kMaxPixels;
  CheckMedia(avcodec_open2(decoder_.get(), &codec, nullptr));
}

// FFmpeg may have replaced the buffer it was given, so the context's present one is freed.
// avio_context_free leaves the buffer alone, so that goes first.
void MediaReader::FreeInput(AVIOContext** input) {
  av_freep(&(*input)->buffer);
  avio_context_free(input);
}

int MediaReader::ReadInput(void* self, std::uint8_t* buffer, int size) {
  auto& reader = *static_cast<MediaReader*>(self);
  // SeekInput keeps the offset within the file, so the subtraction cannot wrap. A file of 40,000
  // bytes read in full buffers gives 32,768, then 7,232, then the end.
  const std::size_t count = std::min<std::size_t>(size, reader.file_.size() - reader.offset_);
  if (count == 0) return AVERROR_EOF;
  std::memcpy(buffer, reader.file_.data() + reader.offset_, count);
  reader.offset_ += count;
  return static_cast<int>(count);
}

std::int64_t MediaReader::SeekInput(void* self, std::int64_t offset, int origin) {
  auto& reader = *static_cast<MediaReader*>(self);
  const auto size = static_cast<std::int64_t>(reader.file_.size());
  if (origin == AVSEEK_SIZE) return size;
  if (origin != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
  reader.offset_ = static_cast<std::size_t>(offset);
  return offset;
}

double MediaReader::GetLength() const {
  return format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
}

const AVFrame* MediaReader::ReadFrame() {
  while (HasTrack()) {
    const int result = avcodec_receive_frame(decoder_.get(), frame_.get());
    if (result == 0) return frame_.get();
    if (result == AVERROR_EOF) break;
    if (result != AVERROR(EAGAIN)) NoteDamage(result);
    FeedDecoder();
  }
  return nullptr;
}

void MediaReader::FeedDecoder() {
  int result = 0;
  do {
    av_packet_unref(packet_.get());
    result = av_read_frame(format_.get(), packet_.get());
  } while (result >= 0 && packet_->stream_index != track_->index);

  if (result < 0 && result != AVERROR_EOF) NoteDamage(result);
  // A null packet starts draining: the decoder gives the frames it still holds and then
  // AVERROR_EOF, which ends ReadFrame.
  result = avcodec_send_packet(decoder_.get(), result < 0 ? nullptr : packet_.get());
  if (result < 0) NoteDamage(result);
}

void MediaReader::NoteDamage(int result) {
  // The first two failures pass, and the third raises with its own result.
  if (++damagedPackets_ > kMaxDamagedPackets) CheckMedia(result);
}

std::int64_t MediaReader::GetStart() const {
  return track_->start_time == AV_NOPTS_VALUE ? 0 : track_->start_time;
}

double MediaReader::TimeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  // With ticks of 1/90,000 second and a start of 9,000, a timestamp of 99,000 is at 1 second.
  const double ticks =
      static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(GetStart());
  return ticks * av_q2d(track_->time_base);
}

void MediaReader::Seek(double seconds) {
  constexpr double kMaxTicks = 1e18;
  const double ticks = static_cast<double>(GetStart()) + seconds / av_q2d(track_->time_base);
  // Checked before the cast to 64 bits, which is undefined for a value that does not fit; NaN
  // fails here too.
  Require(ticks > -kMaxTicks && ticks < kMaxTicks, "its times are out of range");
  CheckMedia(av_seek_frame(format_.get(), track_->index, static_cast<std::int64_t>(ticks),
                           AVSEEK_FLAG_BACKWARD));
  // Drops what the decoder holds from before the jump, and lets it take packets again if it had
  // been drained.
  avcodec_flush_buffers(decoder_.get());
}

}  // namespace velto
