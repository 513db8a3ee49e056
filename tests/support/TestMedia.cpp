/*
 * Makes small sound, movie and picture files with known content, and measures the mixer's captured
 * output. MediaWriter sets up encoders and streams first and queues a function for each track;
 * Finish then writes the header, runs these functions and closes the file. The movie and sound
 * makers differ just in the tracks they add.
 */
#include "support/TestMedia.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "support/TestFiles.h"
#include "velto/audio/Mixer.h"
#include "velto/core/Files.h"
#include "velto/core/Format.h"
#include "velto/graphics/Picture.h"
#include "velto/media/MediaReader.h"

using namespace velto;

namespace {

constexpr int kMovieSize = 64;
constexpr int kMovieRate = 20;

using Encoder = MediaPointer<AVCodecContext, &avcodec_free_context>;

class MediaWriter {
 public:
  explicit MediaWriter(const char* format) {
    av_log_set_level(AV_LOG_QUIET);
    CheckMedia(avformat_alloc_output_context2(&file_, nullptr, format, nullptr));
    CheckMedia(avio_open(&file_->pb, folder_.PathOf("media").c_str(), AVIO_FLAG_WRITE));
  }
  ~MediaWriter() { avformat_free_context(file_); }

  void AddTone(AVCodecID codec, TestTone tone) {
    AVCodecContext& encoder = AddEncoder(codec);
    // PCM takes interleaved floats and the others planar ones. With one channel both lie in
    // data[0], so the loop below serves either.
    encoder.sample_fmt = codec == AV_CODEC_ID_PCM_F32LE ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_FLTP;
    encoder.sample_rate = tone.sampleRate;
    // One tick is one sample, so a frame's time stamp is also the index of its first sample.
    encoder.time_base = {1, tone.sampleRate};
    av_channel_layout_default(&encoder.ch_layout, 1);
    const int total = RoundToInt(tone.seconds * tone.sampleRate);
    AddTrack(encoder, total, [=, &encoder](AVFrame& frame) {
      frame.format = encoder.sample_fmt;
      frame.ch_layout = encoder.ch_layout;
      // The encoder sets frame_size when it is opened, and leaves 0 if any length will do. With
      // 1024, a total of 44100 samples makes 43 full frames and a last one of 68.
      frame.nb_samples =
          std::min<int>(total - frame.pts, encoder.frame_size ? encoder.frame_size : 1024);
      CheckMedia(av_frame_get_buffer(&frame, 0));
      for (int i = 0; i < frame.nb_samples; ++i) {
        // Counted from the start of the track, so the wave runs on without a jump where frames
        // meet.
        const double turns = static_cast<double>(frame.pts + i) * tone.hertz / tone.sampleRate;
        reinterpret_cast<float*>(frame.data[0])[i] =
            TestTone::kAmplitude * std::sin(2 * M_PI * turns);
      }
      return frame.nb_samples;
    });
  }

  void AddPictures(const std::vector<Color32>& colors, float seconds) {
    AVCodecContext& encoder = AddEncoder(AV_CODEC_ID_MPEG4);
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.width = encoder.height = kMovieSize;
    encoder.time_base = {1, kMovieRate};
    const int total = RoundToInt(seconds * kMovieRate);
    AddTrack(encoder, total, [=](AVFrame& frame) {
      frame.format = AV_PIX_FMT_YUV420P;
      frame.width = frame.height = kMovieSize;
      CheckMedia(av_frame_get_buffer(&frame, 0));
      // With two colours and 20 frames, frame 9 gives 18 / 20 = 0 and frame 10 gives 20 / 20 = 1,
      // so each colour gets ten frames.
      PaintHalf(frame, 0, colors[frame.pts * colors.size() / total]);
      PaintHalf(frame, 1, Color::White());
      return 1;
    });
  }

  std::string Finish() {
    // The header describes the streams, so every track must have been added by now.
    CheckMedia(avformat_write_header(file_, nullptr));
    for (const auto& write : tracks_) write();
    CheckMedia(av_write_trailer(file_));
    // Closing flushes what is still buffered; the file must be complete before it is read back.
    avio_closep(&file_->pb);
    return ReadTextFile(folder_.PathOf("media")).value();
  }

 private:
  static void PaintHalf(AVFrame& frame, int half, Color c) {
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // Converts to video-range YCbCr: white gives a luma of 16 + 219 = 235 and both chroma values
    // 128.
    const float values[] = {16 + 219 * luma, 128 + 126.4f * (c.b - luma),
                            128 + 159.8f * (c.r - luma)};
    for (int plane = 0; plane < 3; ++plane) {
      // A half is 32 rows of luma but 16 of chroma, whose planes have half the height. Whole rows
      // are filled, padding included.
      const int size = frame.linesize[plane] * kMovieSize / (plane == 0 ? 2 : 4);
      std::memset(frame.data[plane] + half * size, RoundToInt(values[plane]), size);
    }
  }

  AVCodecContext& AddEncoder(AVCodecID codec) {
    // The vector holds pointers, so the reference stays good when a later encoder makes it grow.
    return *encoders_.emplace_back(avcodec_alloc_context3(avcodec_find_encoder(codec)));
  }

  // `fill` makes the frame that starts at its time stamp, and gives its length.
  void AddTrack(AVCodecContext& encoder, int length, std::function<int(AVFrame&)> fill) {
    // Must be set before the encoder is opened. Such formats keep the codec's headers in the
    // container instead of in the packets.
    if (file_->oformat->flags & AVFMT_GLOBALHEADER) encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    CheckMedia(avcodec_open2(&encoder, nullptr, nullptr));
    AVStream* track = avformat_new_stream(file_, nullptr);
    CheckMedia(avcodec_parameters_from_context(track->codecpar, &encoder));
    tracks_.push_back([=, this, &encoder] {
      for (int time = 0; time < length;) {
        const MediaPointer<AVFrame, &av_frame_free> frame(av_frame_alloc());
        frame->pts = time;
        time += fill(*frame);
        Encode(encoder, *track, frame.get());
      }
      // A null frame tells the encoder that the track has ended, so it gives out the packets it
      // still holds.
      Encode(encoder, *track, nullptr);
    });
  }

  void Encode(AVCodecContext& encoder, const AVStream& track, const AVFrame* frame) {
    CheckMedia(avcodec_send_frame(&encoder, frame));
    const MediaPointer<AVPacket, &av_packet_free> packet(av_packet_alloc());
    // One frame may yield no packet or several; the loop ends when the encoder wants more input or
    // is drained.
    while (avcodec_receive_packet(&encoder, packet.get()) == 0) {
      if (packet->duration == 0) packet->duration = 1;
      // The muxer may change the track's time base when it writes the header, so it is read here
      // and not when the track is added.
      av_packet_rescale_ts(packet.get(), encoder.time_base, track.time_base);
      packet->stream_index = track.index;
      CheckMedia(av_interleaved_write_frame(file_, packet.get()));
    }
  }

  TemporaryFolder folder_;
  AVFormatContext* file_ = nullptr;
  std::vector<Encoder> encoders_;
  std::vector<std::function<void()>> tracks_;
};

}  // namespace

std::string MakeSoundFile(const char* format, TestTone tone) {
  const std::map<std::string, AVCodecID> codecs = {
      {"wav", AV_CODEC_ID_PCM_F32LE}, {"ogg", AV_CODEC_ID_VORBIS}, {"mp3", AV_CODEC_ID_MP3}};
  MediaWriter writer(format);
  writer.AddTone(codecs.at(format), tone);
  return writer.Finish();
}

std::string MakeMovieFile(const std::vector<Color32>& colors, TestTone tone) {
  MediaWriter writer("mp4");
  writer.AddPictures(colors, tone.seconds);
  writer.AddTone(AV_CODEC_ID_AAC, tone);
  return writer.Finish();
}

MixMeasure MeasureMix(float seconds, int channel) {
  constexpr float kSilence = 0.02f;
  constexpr float kRate = Mixer::kFrequency;
  const std::vector<float> samples = Mixer::ReadCaptured(RoundToInt(seconds * kRate), channel);
  // If nothing is audible, the whole stretch counts as the silent end.
  MixMeasure measure{.silentEnd = seconds};
  int first = -1;
  int last = -1;
  int crossings = 0;
  for (int i = 0; i < std::ssize(samples); ++i) {
    measure.peak = std::max(measure.peak, std::abs(samples[i]));
    if (std::abs(samples[i]) < kSilence) continue;
    if (first < 0) first = i;
    // Compares with the last audible sample, so small values around zero neither count as
    // crossings nor hide one.
    if (last >= 0 && (samples[i] < 0) != (samples[last] < 0)) ++crossings;
    last = i;
  }
  // Covers no audible sample, where both are -1, and a single one, whose zero length would be
  // divided by below.
  if (last <= first) return measure;
  measure.audibleSeconds = (last - first) / kRate;
  // A sine crosses zero twice a turn, so 880 crossings in one second make 440 Hz.
  measure.hertz = crossings / 2.0f / measure.audibleSeconds;
  measure.silentEnd = seconds - (last + 1) / kRate;
  return measure;
}

std::string MakePngFile(Color32 color, int side) {
  Picture picture{side, side, true, {}};
  for (int i = 0; i < side * side; ++i)
    picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, 255});
  const Bytes png = EncodePng(picture);
  return {png.begin(), png.end()};
}

std::string MakeSpriteTemplate(std::string_view sprite) {
  return Format(R"({{"components": [{{"class": "SpriteRenderer", "sprite": "{0}"}}]}})", sprite);
}
