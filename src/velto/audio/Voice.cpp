/*
 * Drives one OpenAL source from its creation to its end, with a source_ of 0 marking a voice that
 * has ended. Update does the steering: it ends a source that has stopped, pauses a held one,
 * counts down the delay and starts or resumes play. The mixer calls it as time passes, and the
 * constructor and SetPaused call it with 0 to take effect at once.
 */
#include "velto/audio/Voice.h"

#include <AL/alext.h>

#include "velto/core/Math.h"

namespace velto {
namespace {

// What is left of a delay after subtracting frame times that add up to it.
constexpr float kNoDelay = 1e-4f;

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

Voice::Voice(std::shared_ptr<SoundBuffer> buffer, Settings settings, float startTime, float delay)
    : buffer_(std::move(buffer)), delay_(delay) {
  if (buffer_->IsLost()) return;
  alGenSources(1, &source_);
  if (HasEnded()) return;
  Mixer::Add(*this);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->GetName()));
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // Apply comes before SetTime, which reads settings_.loop. SetTime may end the voice, and then
  // Update does nothing.
  Apply(settings);
  SetTime(startTime);
  Update(0);
}

void Voice::Apply(Settings settings) {
  settings_ = settings;
  if (HasEnded()) return;
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  alSourcei(source_, AL_LOOPING, settings.loop);
}

void Voice::SetPaused(bool paused) {
  paused_ = paused;
  Update(0);
}

float Voice::GetTime() const {
  if (HasEnded()) return 0;
  if (StateOf(source_) == AL_INITIAL) return startTime_;
  float seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void Voice::SetTime(float seconds) {
  if (HasEnded()) return;
  startTime_ = settings_.loop ? Repeat(seconds, buffer_->GetLength()) : seconds;
  if (!settings_.loop && startTime_ >= buffer_->GetLength()) return End();
  const int sample = RoundToInt(startTime_ * static_cast<float>(buffer_->GetFrequency()));
  // Rounding can land on the sample count itself, one past the last valid offset.
  alSourcei(source_, AL_SAMPLE_OFFSET, Clamp(sample, 0, buffer_->GetSampleCount() - 1));
}

bool Voice::IsHeld() const {
  if (settings_.playsInIntermission) return paused_;
  return paused_ || Mixer::IsPaused() || Mixer::IsInIntermission();
}

void Voice::Update(float seconds) {
  if (HasEnded()) return;
  const ALint state = StateOf(source_);
  if (state == AL_STOPPED) return End();
  // A held voice returns before the subtraction, so its delay stands still too.
  if (IsHeld()) {
    if (state == AL_PLAYING) alSourcePause(source_);
    return;
  }
  delay_ -= seconds;
  if (delay_ < kNoDelay && state != AL_PLAYING) alSourcePlay(source_);
}

// The destructor calls this before buffer_ is released, since OpenAL will not delete a buffer that
// a source still uses.
void Voice::End() {
  if (HasEnded()) return;
  Mixer::Remove(*this);
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  source_ = 0;
}

}  // namespace velto
