/*
 * Turns the play, pause and stop calls of a scene component into Voice objects that make the
 * sound. One voice carries the clip and a list carries the one-shots; setters such as SetVolume
 * keep the value here and push it to both through ApplySettings, while new voices get the same
 * values from SettingsOf. The flag paused_ covers the clip's voice and the one-shots together.
 * startTime_ holds a place set while the clip has no living voice, and the next voice made for the
 * clip uses it up.
 */
#include "velto/audio/AudioSource.h"

#include <algorithm>

#include "velto/audio/Voice.h"
#include "velto/core/Log.h"
#include "velto/core/Math.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr float kMaxPitch = 10;
constexpr float kMaxVolumeScale = 1000;

// Volume and scale are multiplied before the clamp, so a scale above 1 can lift a quiet source but
// not pass full gain: 0.1 * 4 gives 0.4, 0.5 * 3 gives 1. Muting only sets the gain to 0, so the
// voice runs on.
Voice::Settings SettingsOf(const AudioSource& source, float volumeScale, bool loop) {
  return {source.IsMuted() ? 0 : Clamp01(source.GetVolume() * volumeScale), source.GetPitch(),
          loop};
}

}  // namespace

void AudioSource::Describe(Class<AudioSource>& c) {
  c.Base<Behaviour>()
      .Doc("Plays clips, in real time whatever the time scale. Disabling it stops them.")
      .Property("clip", &AudioSource::GetClip, &AudioSource::SetClip, Stored | Script)
      .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume, Stored | Script)
      .Property("pitch", &AudioSource::GetPitch, &AudioSource::SetPitch, Stored | Script)
      .Doc("The speed, 0 to 10.")
      .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping, Stored | Script)
      .Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted, Stored | Script)
      .Field("playOnCreation", &AudioSource::playOnCreation)
      .Doc("Whether it plays each time it is enabled.")
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Doc("Has no effect: every sound is two-dimensional.")
      .Property("time", &AudioSource::GetTime, &AudioSource::SetTime)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("PlayDelayed(seconds)", &AudioSource::PlayDelayed)
      .Method("PlayOneShot(clip, volumeScale)",
              [](AudioSource& source, AudioClip& clip, std::optional<float> volumeScale) {
                // A member pointer carries no default argument, so the 1 of the C++ declaration is
                // repeated here.
                source.PlayOneShot(&clip, volumeScale.value_or(1));
              })
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("Resume", &AudioSource::Resume);
}

AudioSource::AudioSource() = default;
// Defined here because destroying the voices needs the complete Voice, which the header only
// declares.
AudioSource::~AudioSource() = default;

// A sibling may play it while their object is being activated, before its own turn has come.
bool AudioSource::CanPlay() const {
  const bool canPlay = IsEnabled() && GetSceneObject().IsActiveInHierarchy();
  if (!canPlay) Log::Warning("The audio source {0} is disabled and cannot play", GetName());
  return canPlay;
}

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay()) return;
  // Worked out before Resume clears paused_. Only a paused, living voice asked to play without a
  // delay goes on from its place; otherwise it is replaced.
  const bool playsOn = paused_ && voice_ && !voice_->HasEnded() && seconds <= 0;
  Resume();
  if (playsOn) return;
  voice_.reset();
  if (!clip_ || !clip_->GetBuffer()) return;
  voice_ = std::make_unique<Voice>(clip_->GetBuffer(), SettingsOf(*this, 1, loop_),
                                   std::exchange(startTime_, 0), seconds);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip || !clip->GetBuffer() || !CanPlay()) return;
  volumeScale = Clamp(volumeScale, 0, kMaxVolumeScale);
  // Ended one-shots are dropped when the next one is played, so the list does not grow with each
  // sound.
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->HasEnded(); });
  oneShots_.push_back(
      {std::make_unique<Voice>(clip->GetBuffer(), SettingsOf(*this, volumeScale, false)),
       volumeScale});
  // A one-shot added while the source is paused waits with the others until Resume.
  oneShots_.back().voice->SetPaused(paused_);
}

void AudioSource::Stop() {
  voice_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (IsPlaying()) SetPaused(true);
}

void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
  paused_ = paused;
  if (voice_) voice_->SetPaused(paused);
  for (const OneShot& shot : oneShots_) shot.voice->SetPaused(paused);
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  return (voice_ && !voice_->HasEnded()) || std::ranges::any_of(oneShots_, [](const OneShot& shot) {
           return !shot.voice->HasEnded();
         });
}

void AudioSource::SetClip(AudioClip* clip) {
  // Setting the same clip again leaves it playing, but null goes on and ends the voice even when
  // clip_ is already empty.
  if (clip && clip_ == clip) return;
  clip_ = clip;
  voice_.reset();
  startTime_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = Clamp(pitch, 0, kMaxPitch);
  ApplySettings();
}

void AudioSource::SetLooping(bool loop) {
  loop_ = loop;
  ApplySettings();
}

void AudioSource::SetMuted(bool mute) {
  mute_ = mute;
  ApplySettings();
}

void AudioSource::ApplySettings() {
  if (voice_) voice_->Apply(SettingsOf(*this, 1, loop_));
  for (const OneShot& shot : oneShots_)
    shot.voice->Apply(SettingsOf(*this, shot.volumeScale, false));
}

float AudioSource::GetTime() const {
  return voice_ && !voice_->HasEnded() ? voice_->GetTime() : startTime_;
}

void AudioSource::SetTime(float seconds) {
  // Without a clip the range shrinks to 0.
  seconds = Clamp(seconds, 0, clip_ ? clip_->GetLength() : 0);
  if (voice_ && !voice_->HasEnded()) {
    voice_->SetTime(seconds);
  } else {
    startTime_ = seconds;
  }
}

void AudioSource::OnEnabled() {
  if (playOnCreation) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace velto
