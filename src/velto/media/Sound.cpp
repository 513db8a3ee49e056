/*
 * Decodes a whole sound track into interleaved 16-bit stereo at the track's own sample rate.
 * Decode reads frame after frame from a MediaReader, converts each and appends it to one vector.
 * The first frame fixes the frequency and whether the sound counts as mono, and a later change of
 * rate is an Error.
 */
#include "velto/media/Sound.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <utility>

#include "velto/core/Error.h"
#include "velto/core/Log.h"
#include "velto/media/MediaReader.h"

namespace velto {
namespace {

using Converter = MediaPointer<SwrContext, &swr_free>;

// Only the channels and the sample format change, so the converter holds nothing back.
Converter MakeConverter(const AVFrame& frame) {
  const int channels = frame.ch_layout.nb_channels;
  AVChannelLayout from;
  AVChannelLayout to;
  av_channel_layout_default(&from, channels);
  av_channel_layout_default(&to, 2);
  SwrContext* context = nullptr;
  CheckMedia(swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S16, frame.sample_rate, &from,
                                 static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0,
                                 nullptr));
  Converter converter(context);
  // Left alone it would make mono softer.
  constexpr double kToBothSides[] = {1, 1};
  // The matrix has one row for each output side and one weight in each, so both sides get the mono
  // sample at full level. It has to be set before swr_init.
  if (channels == 1) CheckMedia(swr_set_matrix(context, kToBothSides, 1));
  CheckMedia(swr_init(context));
  return converter;
}

void Append(const AVFrame& frame, SwrContext& converter, std::vector<std::int16_t>& samples) {
  const std::size_t start = samples.size();
  // The frame counts samples per channel, so 1,024 of them add 2,048 values.
  const std::size_t end = start + 2 * static_cast<std::size_t>(frame.nb_samples);
  Require(end <= Sound::kMaxSamples, "its sound is too long");
  samples.resize(end);
  // Taken after the resize, which may move the samples elsewhere.
  auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
  CheckMedia(swr_convert(&converter, &out, frame.nb_samples,
                         const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples));
}

}  // namespace

std::optional<Sound> Sound::Decode(ByteView file) {
  MediaReader reader(file, AVMEDIA_TYPE_AUDIO);
  const AVFrame* frame = reader.ReadFrame();
  if (!frame) return std::nullopt;

  Sound sound{.frequency = frame->sample_rate, .isMono = frame->ch_layout.nb_channels == 1};
  Require(sound.frequency >= kLowestFrequency && sound.frequency <= kHighestFrequency,
          "it has {0} samples a second", sound.frequency);
  Converter converter;
  std::pair<int, int> convertedShape;
  for (; frame; frame = reader.ReadFrame()) {
    Require(frame->sample_rate == sound.frequency, "its sample rate changes");
    const std::pair shape(frame->format, frame->ch_layout.nb_channels);
    // The exchange comes first, so the new shape is remembered even when the converter is still
    // null, as it is for the first frame. Frames of the same shape share one converter.
    if (std::exchange(convertedShape, shape) != shape || !converter)
      converter = MakeConverter(*frame);
    Append(*frame, *converter, sound.samples);
  }
  return sound;
}

}  // namespace velto

namespace velto {

// Catches Error alone. A file without a sound track gives nothing and no warning, since Decode
// returns normally for it.
std::optional<Sound> Sound::DecodeOrWarn(ByteView file, std::string_view name) {
  try {
    return Decode(file);
  } catch (const Error& damage) {
    Log::Warning("{0} holds no sound that can be played: {1}", name, damage.what());
    return std::nullopt;
  }
}

}  // namespace velto
