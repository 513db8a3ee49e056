#pragma once

#include <memory>
#include <vector>

#include "velto/audio/AudioClip.h"
#include "velto/scene/Component.h"

namespace velto {

class Voice;

// Plays one clip, and any number of one-shots on top of it. Sound runs in real time, whatever the
// time scale, and is two-dimensional. Disabling the source stops all of it.
class AudioSource final : public Behaviour {
 public:
  static void Describe(Class<AudioSource>& c);

  AudioSource();
  ~AudioSource() override;

  // From the start, or from the time that was set while it stood. A paused source plays on.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void Resume();
  // Also while it waits for its delay or plays a one-shot; not while it is paused.
  bool IsPlaying() const;

  AudioClip* GetClip() const { return clip_.Get(); }
  // Another clip stops the one that is playing.
  void SetClip(AudioClip* clip);
  // 0 to 1.
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);
  // The speed, 0 to 10.
  float GetPitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool IsLooping() const { return loop_; }
  void SetLooping(bool loop);
  bool IsMuted() const { return mute_; }
  void SetMuted(bool mute);
  // The place in the clip, in seconds.
  float GetTime() const;
  void SetTime(float seconds);

  // Whether it plays each time it is enabled.
  bool playOnCreation = true;
  // Kept for those who set it; a sound's place in the world has no effect.
  float spatialBlend = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct OneShot {
    std::unique_ptr<Voice> voice;
    float volumeScale;
  };

  bool CanPlay() const;
  void ApplySettings();
  void SetPaused(bool paused);

  Ref<AudioClip> clip_;
  std::unique_ptr<Voice> voice_;
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  float pitch_ = 1;
  float startTime_ = 0;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
};

}  // namespace velto
