/*
 * Makes clips from encoded files or raw samples, and describes them to scripts. Decode and Create
 * both end in a SoundBuffer, which clones share and from which the getters answer. A clip without
 * a buffer counts as silent and reports a length of 0.
 */
#include "velto/audio/AudioClip.h"

#include "velto/audio/SoundBuffer.h"
#include "velto/core/Math.h"

namespace velto {

void AudioClip::Describe(Class<AudioClip>& c) {
  c.Base<Asset>()
      .Doc("A sound, from a WAV, Ogg or MP3 file.")
      .StaticMethod("Create(name, samples, channels, frequency)", &Create)
      .Doc("From samples between -1 and 1, with the channels interleaved.")
      .Property("length", &AudioClip::GetLength)
      .Doc("In seconds.")
      .Property("samples", &AudioClip::GetSampleCount)
      .Property("channels", &AudioClip::GetChannels)
      .Property("frequency", &AudioClip::GetFrequency);
}

Ref<AudioClip> AudioClip::Decode(ByteView file) {
  const std::optional<Sound> sound = Sound::Decode(file);
  Require(sound && !sound->samples.empty(), "it has no sound");
  Ref<AudioClip> clip = Make<AudioClip>();
  clip->buffer_ = std::make_shared<SoundBuffer>(*sound);
  return clip;
}

Ref<AudioClip> AudioClip::Create(std::string name, const std::vector<float>& samples, int channels,
                                 int frequency) {
  Require(channels == 1 || channels == 2, "A clip has 1 or 2 channels, not {0}", channels);
  Require(frequency >= Sound::kLowestFrequency && frequency <= Sound::kHighestFrequency,
          "A clip cannot have {0} samples a second", frequency);
  // The samples must divide evenly among the channels. The limit per channel is half of
  // kMaxSamples because two values are stored for each moment, even for mono.
  Require(!samples.empty() && samples.size() % channels == 0 &&
              samples.size() / channels <= Sound::kMaxSamples / 2,
          "{0} samples do not make a clip of {1} channels", samples.size(), channels);

  Sound sound{.frequency = frequency, .isMono = channels == 1};
  // Mono samples are stored twice, once for the left and once for the right. Clamping comes before
  // scaling, so 1.5 becomes 32767 instead of overflowing the 16 bits, and -1 becomes -32767.
  for (float sample : samples) {
    const auto value = static_cast<std::int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX));
    sound.samples.insert(sound.samples.end(), sound.isMono ? 2 : 1, value);
  }
  Ref<AudioClip> clip = Make<AudioClip>();
  clip->SetName(std::move(name));
  clip->buffer_ = std::make_shared<SoundBuffer>(sound);
  return clip;
}

Ref<Object> AudioClip::Clone() const {
  Ref<AudioClip> copy = Cast<AudioClip>(Asset::Clone());
  // The copy shares the buffer, so cloning does not duplicate the samples.
  copy->buffer_ = buffer_;
  return copy;
}

float AudioClip::GetLength() const { return buffer_ ? buffer_->GetLength() : 0; }
int AudioClip::GetSampleCount() const { return buffer_ ? buffer_->GetSampleCount() : 0; }
// Gives 1 even without a buffer, where the other getters give 0.
int AudioClip::GetChannels() const { return buffer_ && !buffer_->IsMono() ? 2 : 1; }
int AudioClip::GetFrequency() const { return buffer_ ? buffer_->GetFrequency() : 0; }

// Drops only this clip's share; the sound lives on while a clone or another holder has it.
void AudioClip::OnDestroyed() { buffer_.reset(); }

}  // namespace velto
