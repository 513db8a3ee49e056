/*
 * Feeds one OpenAL source with a queue of buffers, one for each block of samples. Queue first
 * reclaims what has been played, then drops the new block if too much is waiting, and otherwise
 * uploads it and sees that the source plays. queuedFrames_ grows with each block queued and
 * shrinks in Reclaim. The source is not in the mixer's list of voices, so pauses and intermissions
 * do not hold it.
 */
#include "velto/audio/VoiceStream.h"

#include <AL/alext.h>

#include <vector>

#include "velto/core/Error.h"

namespace velto {
namespace {

// A stream that nobody feeds stops piling up behind the speaker.
constexpr float kLongestQueueSeconds = 2;

}  // namespace

VoiceStream::VoiceStream(int samplesPerSecond)
    : device_(Mixer::GetDevice()), rate_(samplesPerSecond) {
  Require(rate_ >= 1000 && rate_ <= Mixer::kFrequency, "A voice cannot have {0} samples a second",
          rate_);
  alGenSources(1, &source_);
  Require(source_ != 0, "The mixer has no voice to spare");
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

VoiceStream::~VoiceStream() {
  if (IsLost()) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  Reclaim();
  alDeleteSources(1, &source_);
}

void VoiceStream::Queue(std::span<const std::int16_t> samples) {
  if (IsLost() || samples.empty()) return;
  Reclaim();
  // It is the new block that is dropped: at 16000 Hz, with 40000 frames queued and 4000 of them
  // played, 2.25 seconds are waiting.
  if (GetQueuedSeconds() > kLongestQueueSeconds) return;
  // The mixer takes stereo, so that a voice sounds in both ears alike.
  std::vector<std::int16_t> stereo(2 * samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = samples[i];
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(),
               static_cast<ALsizei>(stereo.size() * sizeof(std::int16_t)), rate_);
  alSourceQueueBuffers(source_, 1, &buffer);
  queuedFrames_ += static_cast<int>(samples.size());
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A source that ran dry has stopped and must be started again. One that still plays is left
  // alone, because alSourcePlay would begin its queue anew.
  if (state != AL_PLAYING) alSourcePlay(source_);
}

void VoiceStream::SetGain(float gain) {
  if (!IsLost()) alSourcef(source_, AL_GAIN, gain);
}

float VoiceStream::GetQueuedSeconds() const {
  if (IsLost()) return 0;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return static_cast<float>(queuedFrames_ - offset) / static_cast<float>(rate_);
}

void VoiceStream::Reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    // A frame is two 16-bit samples, so a buffer of 1920 bytes takes off 480 frames.
    queuedFrames_ -= bytes / static_cast<ALint>(2 * sizeof(std::int16_t));
    alDeleteBuffers(1, &buffer);
  }
}

}  // namespace velto
